#pragma once
// Window mode's application object, made by the program's framework in place of its window-less
// one (TApplicationQt::InstallerFabriqueQt): a widgets application that counts the main thread's
// events for the framework and keeps exceptions out of Qt's frames, as the window-less one does.

class QCoreApplication;

// The factory the framework calls: ACompter is called for each event of the main thread,
// AException when a handler raised (the event then counts as not handled).
QCoreApplication* CreerApplicationFenetres(int& argc, char** argv, void* AContexte, void (*ACompter)(void*),
                                           void (*AException)(void*));
