#pragma once
// The local loop of a window shown modally by the program's own routine (a form that answers a
// result): it runs until it is asked to end, or until the window is hidden, closed or destroyed.
// The program's stop hides every window from inside its loop, so that a window of this loop
// never holds the stop up, whoever hides it.

#include <memory>

class QWidget;

class TBoucleModale {
public:
    explicit TBoucleModale(QWidget* AFenetre);
    ~TBoucleModale();
    TBoucleModale(const TBoucleModale&) = delete;
    TBoucleModale& operator=(const TBoucleModale&) = delete;

    // Returns once Quitter was called, the window hidden or gone; at once when it does not show
    // (or Quitter came first).
    void Executer();
    void Quitter();
    bool EnCours() const;

private:
    struct TPrive;
    std::unique_ptr<TPrive> FPrive;
};
