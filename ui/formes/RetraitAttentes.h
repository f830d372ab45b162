#pragma once
// The wait windows step aside while a question is up. A wait window stays on top of the
// program's windows while its operation runs, so that a box or a form that the operation shows
// modally meanwhile (a question it asks, its error) would lie under it, its buttons hidden.
// While any other modal window shows, the wait windows shown are hidden; once the last such
// window goes they show again, and their operation, which waited for the answer, goes on as
// before: a wait window put aside is not interrupted.

class QWidget;

// AFenetre is a wait window: it steps aside as above.
void InscrireFenetreAttente(QWidget* AFenetre);
// The wait window is hidden for a question now (its hiding is no interruption).
bool FenetreAttenteEnRetrait(const QWidget* AFenetre);
