#pragma once
// The framework's application object: what a window framework gives a program (the message
// loop, the idle event, the terminated flag, the handling of exceptions that reach the loop,
// plain message boxes), standing here over Qt Core's event loop. There are no windows: the
// server runs headless.
//
// "Messages" are the events of the main thread's Qt queue: posted events and calls, timers,
// socket notifications. The loop's step is one wait: the posted events are delivered, and
// when none is pending the queue counts as empty, the idle step runs, and the dispatcher
// blocks in one poll until the next event, whose handlers run. (TraiterMessagesEnAttente
// still tells whether a pass without waiting delivered anything: every delivery goes through
// the Qt application's notify, where they are counted.) The loop is the program's epoll
// dispatcher (BoucleEpoll.h); in window mode it is the window system's own (Qt's Unix dispatcher,
// which also reads the display's events), never GLib's, whose socket notifiers cost time in
// proportion to their number.

#include "foundation/rtl/Exceptions.h"
#include "host/Methode.h"

#include <functional>
#include <memory>

class QCoreApplication;

class TApplicationQt {
public:
    // What makes the Qt application in place of the window-less one (window mode's, which
    // shows windows): every event delivered on the main thread calls ACompter, an exception that
    // reaches the dispatching calls AException inside its handler, both with AContexte.
    using TFabriqueQt = QCoreApplication* (*)(int& argc, char** argv, void* AContexte, void (*ACompter)(void*),
                                              void (*AException)(void*));
    // For the applications made after the call; null puts the window-less one back.
    static void InstallerFabriqueQt(TFabriqueQt AFabrique);

    // Creates the Qt application of the process (one at a time). argc must outlive it.
    TApplicationQt(int& argc, char** argv);
    ~TApplicationQt();
    TApplicationQt(const TApplicationQt&) = delete;
    TApplicationQt& operator=(const TApplicationQt&) = delete;

    // The framework's application object of the process; null when none exists.
    static TApplicationQt* Instance();

    using TIdleEvent = TMethode<void(TObject* Sender, bool& Done)>;
    using TExceptionEvent = TMethode<void(TObject* Sender, const Exception& E)>;
    TIdleEvent OnIdle;
    TExceptionEvent OnException;

    // Runs the run time's application-initialisation hook (InitProc), when one is installed.
    void Initialize();
    bool Terminated() const { return FTerminated; }
    // Ends the loop: it returns before handling anything more. With windows, the loops of the
    // boxes and modal forms open then (and of any that opens after) end too, through what
    // InstallerFinFenetres installed.
    void Terminate();
    // What closes the windows' own loops when the loop is ended (window mode's); null: none.
    static void InstallerFinFenetres(void (*AFinFenetres)());
    // Terminate, from any thread, as a call that the main thread's queue delivers.
    static void PosterQuitter();
    // Runs AAction on the main thread as a queued call; any thread.
    static void Poster(std::function<void()> AAction);
    // Whether a loop exists to deliver what Poster queues.
    static bool PeutPoster();

    bool Running() const { return FRunning; }
    void SetRunning(bool ARunning) { FRunning = ARunning; }

    // Handles every event already queued, without waiting; False when there was none (the
    // queue was empty).
    bool TraiterMessagesEnAttente();
    // The idle step: OnIdle, then, when it answers Done and the loop is not terminated, waits
    // for the next event and handles it.
    void Idle();
    // One step of the loop: one wait, and what it returned handled. When no posted event is
    // pending (the queue is empty) AAuRepos runs first, just before the wait; it answers
    // whether the wait may block (False: it wants to run again, the wait returns at once).
    // The sockets are polled once per step.
    void AttendreEtTraiter(const std::function<bool()>& AAuRepos);
    // One step of the loop: AttendreEtTraiter with OnIdle as the idle step.
    void HandleMessage();
    // Handles events until none is pending.
    void ProcessMessages();

    // Called inside a handler of an exception (catch): hands it to OnException, or shows its
    // message. Never raises.
    void HandleException(TObject* Sender);

    // Stop requests from outside (SIGTERM, SIGINT): AGestionnaire runs on the main thread
    // with the signal's number, for a signal received before the call too. The handlers stay
    // when the program's entry installed them before.
    void SurveillerSignauxArret(std::function<void(int)> AGestionnaire);
    void ArreterSurveillanceSignaux();

    // Plain message boxes. Without windows, the text goes to the standard output, or to the
    // standard error for warnings and errors; tests redirect it.
    enum TypeBoite { mbInformation, mbAvertissement, mbErreur };
    static void AfficherBoite(const String& ATexte, TypeBoite AType);
    using TSortieMessages = std::function<void(const String& ATexte, TypeBoite AType)>;
    static void DefinirSortieMessages(TSortieMessages ASortie);

private:
    // The dispatcher is about to block: the idle step of the wait under way.
    void AuRepos();

    struct TPrive;
    std::unique_ptr<TPrive> FPrive;
    bool FTerminated = false;
    bool FRunning = false;
};
