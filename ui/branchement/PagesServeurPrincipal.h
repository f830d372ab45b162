#pragma once
// The four pages of the main window over the server running in this process: the user base
// (its groups with their rights, or with their users), the security overview, the connection
// parameters and, while in service, the connected users.

#include <functional>
#include <memory>

class QWidget;
class TBaseXiUtilisateurs;
class TFormServeurPrincipal;
struct TContexteAdministrationUtilisateurs;

// What the users' page works on, built each time the page is; null: the page stays empty.
using TFournisseurContexteUtilisateurs = std::function<std::shared_ptr<const TContexteAdministrationUtilisateurs>()>;

// The application's user base, its session's rules and the services of its local list (the
// server's own calls run as its local super user, the console having authenticated); null
// without a user base.
std::shared_ptr<const TContexteAdministrationUtilisateurs> ContexteUtilisateursServeur();

// The summary of the open base's copies of users against the user base AUtilisateurs, changed
// through the open base's own services (which the maker keeps alive); none while the open base
// keeps no copies.
std::function<QWidget*(QWidget* AParent)> RecapitulatifBaseOuverte(TBaseXiUtilisateurs* AUtilisateurs);

// AContexte: by default ContexteUtilisateursServeur.
void BrancherPagesServeurPrincipal(TFormServeurPrincipal& AFiche, TFournisseurContexteUtilisateurs AContexte = {});
