#include "services/progressions/DroitProgression.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "users/AccesBaseUtilisateurs.h"

uint32_t TDroitProgression::ProfesseurConnecte(TBaseXiBrv* ABase, bool& AEstProfesseur) {
    AEstProfesseur = false;
    if (FSuspendu > 0) return 0;
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    if (!connecte || connecte->GetGenreUtilisateur() != GenreUtilisateurProfesseur) return 0;
    AEstProfesseur = true;
    const uint32_t ident = connecte->GetIdentEtendu();
    return ident == 0 ? 0 : ABase->XiProfesseur()->NumeroDeIdent(ident);
}

void TDroitProgression::VerifierProgression(TBaseXiBrv* ABase, uint32_t AProgression) {
    bool professeur = false;
    const uint32_t moi = ProfesseurConnecte(ABase, professeur);
    if (!professeur) return;
    TXiRelationProgressionProfesseur* liens = ABase->XiRelationProgressionProfesseur();
    if (liens->RelationsDeLaProgression(AProgression).empty()) return;
    if (moi == 0 || !liens->EstProgressionDuProfesseur(AProgression, moi)) LeverDroitsInsuffisants();
}

void TDroitProgression::VerifierDossier(TBaseXiBrv* ABase, uint32_t ADossier) {
    const auto* dossier = ABase->XiDossierProgression()->GetArticle(ADossier, 2);
    if (dossier) VerifierProgression(ABase, dossier->Contenu().NumeroProgression);
}

bool TDroitProgression::PeutAgirPour(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    bool professeur = false;
    const uint32_t moi = ProfesseurConnecte(ABase, professeur);
    return !professeur || (moi != 0 && moi == AProfesseur);
}

void TDroitProgression::VerifierProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    if (!PeutAgirPour(ABase, AProfesseur)) LeverDroitsInsuffisants();
}
