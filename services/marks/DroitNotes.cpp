#include "services/marks/DroitNotes.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Service.h"
#include "users/AccesBaseUtilisateurs.h"

bool TDroitNotes::ProfesseurConnecte(TBaseXiBrv* ABase, uint32_t& AProfesseur) {
    AProfesseur = 0;
    if (FAccorde > 0) return false;
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    if (!connecte || connecte->GetGenreUtilisateur() != GenreUtilisateurProfesseur) return false;
    const uint32_t ident = connecte->GetIdentEtendu();
    AProfesseur = ident == 0 ? 0 : ABase->XiProfesseur()->NumeroDeIdent(ident);
    return true;
}

bool TDroitNotes::Enseigne(TBaseXiBrv* ABase, uint32_t AProfesseur, uint32_t AService) {
    TXiService* services = ABase->XiService();
    if (AProfesseur == 0 || !services->Existe(AService)) return false;
    if (services->ProfesseursDuService(AService).Contains(AProfesseur)) return true;
    for (uint32_t fils : services->NumerosSousServicesEtServicesFils(AService))
        if (services->Existe(fils) && services->NumeroProfesseurDuService(fils) == AProfesseur) return true;
    return false;
}

bool TDroitNotes::EnseigneLeDevoir(TBaseXiBrv* ABase, uint32_t AProfesseur, uint32_t ADevoir) {
    TypeDevoir d{};
    if (!ABase->XiDevoir()->TryLireArticle(ADevoir, d)) return true;
    if (Enseigne(ABase, AProfesseur, d.NumeroService)) return true;
    TypeRelationDevoirService lien{};
    for (uint32_t n : ABase->XiRelationDevoirService()->RelationsDuDevoir(ADevoir))
        if (ABase->XiRelationDevoirService()->TryLireArticle(n, lien) &&
            Enseigne(ABase, AProfesseur, lien.NumeroService))
            return true;
    return false;
}

void TDroitNotes::VerifierService(TBaseXiBrv* ABase, uint32_t AService) {
    uint32_t moi = 0;
    if (ProfesseurConnecte(ABase, moi) && ABase->XiService()->Existe(AService) && !Enseigne(ABase, moi, AService))
        LeverDroitsInsuffisants();
}

TDroitNotes::TAccord TDroitNotes::Service(TBaseXiBrv* ABase, uint32_t AService) {
    VerifierService(ABase, AService);
    return {};
}

void TDroitNotes::VerifierDevoir(TBaseXiBrv* ABase, uint32_t ADevoir) {
    uint32_t moi = 0;
    if (ProfesseurConnecte(ABase, moi) && !EnseigneLeDevoir(ABase, moi, ADevoir)) LeverDroitsInsuffisants();
}

TDroitNotes::TAccord TDroitNotes::Devoir(TBaseXiBrv* ABase, uint32_t ADevoir) {
    VerifierDevoir(ABase, ADevoir);
    return {};
}

TDroitNotes::TAccord TDroitNotes::Note(TBaseXiBrv* ABase, uint32_t ANote) {
    TypeNoteDEleve n{};
    uint32_t moi = 0;
    if (ProfesseurConnecte(ABase, moi) && ABase->XiNoteDEleve()->TryLireArticle(ANote, n) &&
        !EnseigneLeDevoir(ABase, moi, n.NumeroDevoir))
        LeverDroitsInsuffisants();
    return {};
}

TDroitNotes::TAccord TDroitNotes::Lien(TBaseXiBrv* ABase, uint32_t ALien) {
    TypeRelationDevoirService l{};
    uint32_t moi = 0;
    if (ProfesseurConnecte(ABase, moi) && ABase->XiRelationDevoirService()->TryLireArticle(ALien, l) &&
        !EnseigneLeDevoir(ABase, moi, l.NumeroDevoir))
        LeverDroitsInsuffisants();
    return {};
}
