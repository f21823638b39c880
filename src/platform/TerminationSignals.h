#pragma once
// SIGTERM, SIGINT and SIGHUP (a host ending its hack, Ctrl+C, a closed terminal) turn into a request
// that the show ends the ordinary way, so that the desktop is put back as it was. A second signal of
// the same kind ends the process at once, for a show that no longer answers.
namespace vantor::platform {

void catchTerminationSignals();
bool terminationRequested();
// The signals' default actions again; the request is forgotten.
void releaseTerminationSignals();

}  // namespace vantor::platform
