#pragma once
// Whether a person watches standard error on a terminal, so that a long run may show its progress there
// and stays quiet in logs, pipes and unattended runs.
namespace vantor::platform {

bool standardErrorIsTerminal();

}  // namespace vantor::platform
