#include "services/meetings/ServicesLiensRencontre.h"

#include "declarations/studentlife/ServiceRencontre.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "storedtables/tables/NetTableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TServiceRelationClasseSessionRencontre)
TLX_CLASS_IMPL(TServiceRelationSessionRencontreProfSalle)
TLX_CLASS_IMPL(TServiceRelationRencontreMatiere)
TLX_CLASS_IMPL(TServiceRelationRencontreResponsable)

namespace {

constexpr int32_t TypesDeClientLiensRencontre = 10;

// The subject links of the meetings of older bases, made through this service when the base has it.
void CreerLienRencontreMatiereLu(IInterface* AService, TypeRelationRencontreMatiere& ALien) {
    uint32_t cree = 0;
    Supports<IServiceRelationRencontreMatiere>(AService)->CreerSurModele(ALien, cree);
}

[[maybe_unused]] const bool kCreationLienRencontreMatiereInstallee =
    (InstallerCreationLienRencontreMatiere(&CreerLienRencontreMatiereLu), true);

} // namespace

// Classes of a session -------------------------------------------------------------------------

void TServiceRelationClasseSessionRencontre::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationClasseSessionRencontre* t = b->XiRelationClasseSessionRencontre();
    EnregistrerService(IServiceRelationClasseSessionRencontre::Declaration(), TypesDeClientLiensRencontre,
                       ParametresArticlesParNom(IServiceRelationClasseSessionRencontre::Declaration(),
                                                {{u"AClasses", b->XiClasse()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroSession", b->XiSessionRencontre()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationClasseSessionRencontre", t},
                                                 {u"ATableauRelationsClasseSessionRencontre", t}},
                                                {}));
}

ComPtr<IResultat> TServiceRelationClasseSessionRencontre::CreerTableauEtActualiserRencontres(
    std::span<const uint32_t> AClasses, uint32_t ANumeroSession, TypeOptionOperationTableau AOption) {
    Base()->XiSessionRencontre()->VerifierArticle(ANumeroSession, false);
    return ExecuterTableauDeLiens(*this, Base()->XiClasse(), false, AClasses, AOption, true, [&](uint32_t c) {
        uint32_t cree = 0;
        CreerEtActualiserRencontres(c, ANumeroSession, cree);
    });
}

void TServiceRelationClasseSessionRencontre::Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                                   uint32_t& ANumeroCree) {
    TXiRelationClasseSessionRencontre* t = Base()->XiRelationClasseSessionRencontre();
    TypeRelationClasseSessionRencontre l{};
    t->RemplirArticleDefaut(l);
    l.NumeroClasse = ANumeroClasse;
    l.NumeroSession = ANumeroSession;
    ANumeroCree = t->CreerArticle(l);
}

void TServiceRelationClasseSessionRencontre::CreerEtActualiserRencontres(uint32_t ANumeroClasse,
                                                                         uint32_t ANumeroSession,
                                                                         uint32_t& ANumeroCree) {
    // One commit for the link and the meetings, as the clients receive a call's changes.
    EnTransaction([&] {
        Creer(ANumeroClasse, ANumeroSession, ANumeroCree);
        ComPtr<IServiceRencontre> rencontres;
        GetServiceRencontre(GetListeProxiesServices(), rencontres);
        rencontres->ActualiserDeClassePourSession(ANumeroClasse, ANumeroSession);
    });
}

void TServiceRelationClasseSessionRencontre::Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) {
    TXiRelationClasseSessionRencontre* t = Base()->XiRelationClasseSessionRencontre();
    t->VerifierArticle(ANumeroRelationClasseSessionRencontre, false);
    t->Supprimer(ANumeroRelationClasseSessionRencontre);
}

ComPtr<IResultat> TServiceRelationClasseSessionRencontre::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsClasseSessionRencontre, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationClasseSessionRencontre(), true,
                                  ATableauRelationsClasseSessionRencontre, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Teachers' rooms ------------------------------------------------------------------------------

void TServiceRelationSessionRencontreProfSalle::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationSessionRencontreProfSalle* t = b->XiRelationSessionRencontreProfSalle();
    EnregistrerService(IServiceRelationSessionRencontreProfSalle::Declaration(), TypesDeClientLiensRencontre,
                       ParametresArticlesParNom(IServiceRelationSessionRencontreProfSalle::Declaration(),
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroSalle", b->XiSalle()},
                                                 {u"ANumeroSessionRencontre", b->XiSessionRencontre()},
                                                 {u"ANumeroSession", b->XiSessionRencontre()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationSessionRencontreProfSalle", t},
                                                 {u"ATableauMachs", t}},
                                                {}));
}

void TServiceRelationSessionRencontreProfSalle::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle,
                                                      uint32_t ANumeroSessionRencontre, uint32_t& ANumeroCree) {
    TXiRelationSessionRencontreProfSalle* t = Base()->XiRelationSessionRencontreProfSalle();
    TypeRelationSessionRencontreProfSalle l{};
    t->RemplirArticleDefaut(l);
    l.NumeroProfesseur = ANumeroProfesseur;
    l.NumeroSalle = ANumeroSalle;
    l.NumeroSessionRencontre = ANumeroSessionRencontre;
    ANumeroCree = t->CreerArticle(l);
}

void TServiceRelationSessionRencontreProfSalle::AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(
    uint32_t ANumeroProfesseur, uint32_t ANumeroSession, uint32_t ANumeroSalle, uint32_t& ANumeroCree) {
    const std::vector<uint32_t> liens =
        Base()->XiRelationSessionRencontreProfSalle()->NumerosSallesDeProfesseurEnSession(ANumeroProfesseur,
                                                                                         ANumeroSession);
    if (liens.empty()) return Creer(ANumeroProfesseur, ANumeroSalle, ANumeroSession, ANumeroCree);
    ModifierSalle(liens.front(), ANumeroSalle);
    ANumeroCree = liens.front();
}

void TServiceRelationSessionRencontreProfSalle::ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle,
                                                              uint32_t ANumeroSalle) {
    Base()->XiSalle()->VerifierArticle(ANumeroSalle, false);
    ModifierLigneLue<TypeRelationSessionRencontreProfSalle>(
        Base()->XiRelationSessionRencontreProfSalle(), ANumeroRelationSessionRencontreProfSalle,
        [&](TypeRelationSessionRencontreProfSalle& l) { l.NumeroSalle = ANumeroSalle; });
}

void TServiceRelationSessionRencontreProfSalle::Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) {
    TXiRelationSessionRencontreProfSalle* t = Base()->XiRelationSessionRencontreProfSalle();
    t->VerifierArticle(ANumeroRelationSessionRencontreProfSalle, false);
    t->Supprimer(ANumeroRelationSessionRencontreProfSalle);
}

ComPtr<IResultat> TServiceRelationSessionRencontreProfSalle::SupprimerTableau(std::span<const uint32_t> ATableauMachs,
                                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationSessionRencontreProfSalle(), true, ATableauMachs, AOption,
                                  true, [&](uint32_t n) { Supprimer(n); });
}

// Subjects of a meeting ------------------------------------------------------------------------

void TServiceRelationRencontreMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationRencontreMatiere* t = b->XiRelationRencontreMatiere();
    EnregistrerService(IServiceRelationRencontreMatiere::Declaration(), TypesDeClientLiensRencontre,
                       ParametresArticlesParNom(IServiceRelationRencontreMatiere::Declaration(),
                                                {{u"ANumeroRencontre", b->XiRencontre()},
                                                 {u"ANumeroRencontreDest", b->XiRencontre()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroMatiereUtilisateur", b->XiMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationRencontreMatiere", t},
                                                 {u"ATableauRelationsRencontreMatiere", t}},
                                                {{u"ARelationRencontreMatiere", t}}));
}

void TServiceRelationRencontreMatiere::CreerSurModele(TypeRelationRencontreMatiere& ARelationRencontreMatiere,
                                                      uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationRencontreMatiere()->CreerArticle(ARelationRencontreMatiere);
}

void TServiceRelationRencontreMatiere::Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere,
                                             uint32_t& ANumeroCree) {
    TXiRelationRencontreMatiere* t = Base()->XiRelationRencontreMatiere();
    TypeRelationRencontreMatiere l{};
    t->RemplirArticleDefaut(l);
    l.NumeroRencontre = ANumeroRencontre;
    l.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = t->CreerArticle(l);
}

void TServiceRelationRencontreMatiere::Dupliquer(uint32_t ANumeroRelationRencontreMatiere,
                                                 uint32_t ANumeroRencontreDest) {
    TXiRelationRencontreMatiere* t = Base()->XiRelationRencontreMatiere();
    Base()->XiRencontre()->VerifierArticle(ANumeroRencontreDest, false);
    TypeRelationRencontreMatiere l;
    t->LireArticle(ANumeroRelationRencontreMatiere, l);
    l.NumeroRencontre = ANumeroRencontreDest;
    t->CreerArticle(l);
}

void TServiceRelationRencontreMatiere::ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere,
                                                       uint32_t ANumeroMatiere) {
    TXiRelationRencontreMatiere* t = Base()->XiRelationRencontreMatiere();
    VerifierModificationAutorisee(t, ANumeroRelationRencontreMatiere);
    Base()->XiMatiere()->VerifierArticle(ANumeroMatiere, true);
    TypeRelationRencontreMatiere l;
    t->LireArticle(ANumeroRelationRencontreMatiere, l);
    if (l.NumeroMatiere == ANumeroMatiere) return;
    l.NumeroMatiere = ANumeroMatiere;
    t->ModifierArticle(ANumeroRelationRencontreMatiere, l);
}

void TServiceRelationRencontreMatiere::ModifierMatiereUtilisateur(uint32_t ANumeroRelationRencontreMatiere,
                                                                  uint32_t ANumeroMatiereUtilisateur) {
    TXiRelationRencontreMatiere* t = Base()->XiRelationRencontreMatiere();
    VerifierModificationAutorisee(t, ANumeroRelationRencontreMatiere);
    Base()->XiMatiere()->VerifierArticle(ANumeroMatiereUtilisateur, true);
    TypeRelationRencontreMatiere l;
    t->LireArticle(ANumeroRelationRencontreMatiere, l);
    if (l.NumeroMatiereUtilisateur == ANumeroMatiereUtilisateur) return;
    l.NumeroMatiereUtilisateur = ANumeroMatiereUtilisateur;
    t->ModifierArticle(ANumeroRelationRencontreMatiere, l);
}

ComPtr<IResultat> TServiceRelationRencontreMatiere::ModifierMatiereUtilisateurTableau(
    std::span<const uint32_t> ATableauRelationsRencontreMatiere, uint32_t ANumeroMatiereUtilisateur,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationRencontreMatiere(), false,
                                  ATableauRelationsRencontreMatiere, AOption, true,
                                  [&](uint32_t n) { ModifierMatiereUtilisateur(n, ANumeroMatiereUtilisateur); });
}

void TServiceRelationRencontreMatiere::Supprimer(uint32_t ANumeroRelationRencontreMatiere) {
    TXiRelationRencontreMatiere* t = Base()->XiRelationRencontreMatiere();
    VerifierSuppressionAutorisee(t, ANumeroRelationRencontreMatiere);
    t->Supprimer(ANumeroRelationRencontreMatiere);
}

ComPtr<IResultat> TServiceRelationRencontreMatiere::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsRencontreMatiere, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationRencontreMatiere(), true,
                                  ATableauRelationsRencontreMatiere, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

void TServiceRelationRencontreMatiere::NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) {
    TXiRelationRencontreMatiere* t = Base()->XiRelationRencontreMatiere();
    const uint32_t vide = Base()->XiMatiere()->NumeroMatiereVide();
    EnTransaction([&] {
        for (uint32_t n : t->NumerosRelationsDeMatiere(ANumeroMatiere)) {
            const TypeRelationRencontreMatiere l = t->GetArticleExistant(n)->Contenu();
            if (l.NumeroMatiereUtilisateur != 0 && l.NumeroMatiereUtilisateur != vide)
                ModifierMatiere(n, 0);
            else
                Supprimer(n);
        }
        for (uint32_t n : t->NumerosRelationsDeMatiereUtilisateur(ANumeroMatiere)) {
            const TypeRelationRencontreMatiere l = t->GetArticleExistant(n)->Contenu();
            if (l.NumeroMatiere != 0)
                ModifierMatiereUtilisateur(n, vide);
            else
                Supprimer(n);
        }
    });
}

// Guardians of a meeting -----------------------------------------------------------------------

void TServiceRelationRencontreResponsable::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationRencontreResponsable* t = b->XiRelationRencontreResponsable();
    EnregistrerService(IServiceRelationRencontreResponsable::Declaration(), TypesDeClientLiensRencontre,
                       ParametresArticlesParNom(IServiceRelationRencontreResponsable::Declaration(),
                                                {{u"ANumeroRencontre", b->XiRencontre()},
                                                 {u"ANumeroResponsable", b->XiResponsable()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationRencontreResponsable", t},
                                                 {u"ATableauRelationsRencontreResponsable", t}},
                                                {}));
}

void TServiceRelationRencontreResponsable::Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable,
                                                 uint32_t& ANumeroCree) {
    TXiRelationRencontreResponsable* t = Base()->XiRelationRencontreResponsable();
    TypeRelationRencontreResponsable l{};
    t->RemplirArticleDefaut(l);
    l.NumeroRencontre = ANumeroRencontre;
    l.NumeroResponsable = ANumeroResponsable;
    ANumeroCree = t->CreerArticle(l);
}

void TServiceRelationRencontreResponsable::ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable,
                                                               uint32_t ANumeroResponsable) {
    Base()->XiResponsable()->VerifierArticle(ANumeroResponsable, true);
    ModifierLigneLue<TypeRelationRencontreResponsable>(
        Base()->XiRelationRencontreResponsable(), ANumeroRelationRencontreResponsable,
        [&](TypeRelationRencontreResponsable& l) { l.NumeroResponsable = ANumeroResponsable; });
}

void TServiceRelationRencontreResponsable::Supprimer(uint32_t ANumeroRelationRencontreResponsable) {
    TXiRelationRencontreResponsable* t = Base()->XiRelationRencontreResponsable();
    t->VerifierArticle(ANumeroRelationRencontreResponsable, false);
    t->Supprimer(ANumeroRelationRencontreResponsable);
}

ComPtr<IResultat> TServiceRelationRencontreResponsable::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsRencontreResponsable, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationRencontreResponsable(), true,
                                  ATableauRelationsRencontreResponsable, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
