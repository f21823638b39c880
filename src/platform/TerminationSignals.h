#pragma once
// SIGTERM, SIGINT and SIGHUP (a host ending its hack, Ctrl+C, a closed terminal) turn into a request
// that the show ends the ordinary way, so that the desktop is put back as it was; the process then
// ends by that signal, as whoever sent it expects. A second signal of the same kind ends the process
// at once, for a show that no longer answers.
namespace vantor::platform {

void catchTerminationSignals();
bool terminationRequested();
// The signals' default actions again; the request is forgotten.
void releaseTerminationSignals();
// Once everything is taken down: when a signal asked the show to end, the process ends by it (its
// default action); otherwise this returns.
void endByCaughtSignal();

}  // namespace vantor::platform
