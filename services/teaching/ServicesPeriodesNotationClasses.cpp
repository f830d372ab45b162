#include "services/teaching/ServicesPeriodesNotationClasses.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <cmath>

TLX_CLASS_IMPL(TServiceRelationPeriodeNotationClasse)
TLX_CLASS_IMPL(TServiceRelationPeriodeNotationEleve)
TLX_CLASS_IMPL(TServiceRelationNiveauPeriodeNotation)

// Classes' period links ------------------------------------------------------------------------

void TServiceRelationPeriodeNotationClasse::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationPeriodeNotationClasse* t = b->XiRelationPeriodeNotationClasse();
    EnregistrerService(IServiceRelationPeriodeNotationClasse::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationPeriodeNotationClasse::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroRelationPeriodeNotationClasse", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroBulletin", b->XiBulletin()}},
                                                {{u"ARelationPeriodeNotationClasse", t}}));
}

void TServiceRelationPeriodeNotationClasse::CreerSurModele(
    TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationPeriodeNotationClasse()->CreerArticle(ARelationPeriodeNotationClasse);
}

void TServiceRelationPeriodeNotationClasse::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
                                                  uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    periodes->VerifierArticle(ANumeroPeriodeNotation, true);
    b->XiClasse()->VerifierArticle(ANumeroClasse, false);
    TXiRelationPeriodeNotationClasse* t = b->XiRelationPeriodeNotationClasse();
    TypeRelationPeriodeNotationClasse r{};
    t->RemplirArticleDefaut(r);
    r.NumeroClasse = ANumeroClasse;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    if (ANumeroPeriodeNotation != 0) {
        const uint32_t officielle = periodes->IndicePeriodeOfficielle(ANumeroPeriodeNotation);
        if (officielle < TXiPeriodeNotation::NombrePeriodesOfficielles)
            r.DateClotureVS =
                b->ParametresAnnee()->GetDateFinPeriodeNotation(TypePeriodeNotationOfficielle(officielle));
        r.DatePublicationReleve = periodes->DateDebutEffective(ANumeroPeriodeNotation);
        r.DatePublicationBulletin = periodes->DateFinEffective(ANumeroPeriodeNotation);
    }
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationPeriodeNotationClasse::ModifierLien(
    uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationClasse&)>& AChangement) {
    TXiRelationPeriodeNotationClasse* t = Base()->XiRelationPeriodeNotationClasse();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeRelationPeriodeNotationClasse>(t, ANumero, AChangement);
}

ComPtr<IResultat> TServiceRelationPeriodeNotationClasse::PourChaqueLien(
    std::span<const uint32_t> ALiens, TypeOptionOperationTableau AOption,
    const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationPeriodeNotationClasse(), false, ALiens, AOption, CT_ToutesExceptions,
                            AOperation);
    });
    return r;
}

void TServiceRelationPeriodeNotationClasse::PourChaqueLienSansResultat(
    std::span<const uint32_t> ALiens, const std::function<void(uint32_t)>& AOperation) {
    EnTransaction([&] {
        for (uint32_t n : ALiens) AOperation(n);
    });
}

void TServiceRelationPeriodeNotationClasse::ModifierCoefficient(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                uint16_t ACoefficient) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.Coefficient = ACoefficient; });
}

void TServiceRelationPeriodeNotationClasse::ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                            Type_Arrondi::TypeArrondi AArrondi) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse, [&](TypeRelationPeriodeNotationClasse& r) { r.Arrondi = AArrondi; });
}

void TServiceRelationPeriodeNotationClasse::ModifierNoteCloture(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                bool ACloturer) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.NoteCloturee = ACloturer; });
}

ComPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierNoteClotureDuTableau(
    std::span<const uint32_t> ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelations, AOption, [&](uint32_t n) { ModifierNoteCloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierApprCloture(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                bool ACloturer) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.AppCloturee = ACloturer; });
}

ComPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierApprClotureDuTableau(
    std::span<const uint32_t> ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelations, AOption, [&](uint32_t n) { ModifierApprCloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierB2ICloture(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                               bool ACloturer) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.B2ICloture = ACloturer; });
}

ComPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierB2IClotureDuTableau(
    std::span<const uint32_t> ATableauRelations, bool ACloturer, TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelations, AOption, [&](uint32_t n) { ModifierB2ICloture(n, ACloturer); });
}

void TServiceRelationPeriodeNotationClasse::ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                             uint32_t ANumeroBulletin) {
    Base()->XiBulletin()->VerifierArticle(ANumeroBulletin, false);
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.NumeroBulletin = ANumeroBulletin; });
}

ComPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierBulletinDuTableau(
    std::span<const uint32_t> ATableauRelations, uint32_t ANumeroBulletin, TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelations, AOption, [&](uint32_t n) { ModifierBulletin(n, ANumeroBulletin); });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateClotureVS(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                  const TDateTime& ADateClotureVS) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.DateClotureVS = ADateClotureVS; });
}

ComPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableau(
    std::span<const uint32_t> ATableauRelations, const TDateTime& ADateClotureVS, TypeOptionOperationTableau AOption) {
    return PourChaqueLien(ATableauRelations, AOption,
                          [&](uint32_t n) { ModifierDateClotureVS(n, ADateClotureVS); });
}

ComPtr<IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableauParLaDateConseil(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
    TXiRelationPeriodeNotationClasse* t = Base()->XiRelationPeriodeNotationClasse();
    return PourChaqueLien(ATableauRelations, AOption, [&](uint32_t n) {
        TypeRelationPeriodeNotationClasse r;
        t->LireArticle(n, r);
        if (double(r.DateConseilSaisie) > 0) ModifierDateClotureVS(n, r.DateConseilSaisie);
    });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                 const TDateTime& ADatePublicationBulletin) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.DatePublicationBulletin = ADatePublicationBulletin; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationBulletin(
    std::span<const uint32_t> ATableauRelations, const TDateTime& ADatePublicationBulletin, TypeOptionOperationTableau) {
    PourChaqueLienSansResultat(ATableauRelations,
                               [&](uint32_t n) { ModifierDateBulletin(n, ADatePublicationBulletin); });
}

void TServiceRelationPeriodeNotationClasse::ModifierPublierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                    bool ABulletinPublie) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.BulletinPublie = ABulletinPublie; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierBulletin(std::span<const uint32_t> ATableauRelations,
                                                                           bool ABulletinPublie,
                                                                           TypeOptionOperationTableau) {
    PourChaqueLienSansResultat(ATableauRelations, [&](uint32_t n) { ModifierPublierBulletin(n, ABulletinPublie); });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateReleve(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                               const TDateTime& ADatePublicationReleve) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.DatePublicationReleve = ADatePublicationReleve; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationReleve(
    std::span<const uint32_t> ATableauRelations, const TDateTime& ADatePublicationReleve, TypeOptionOperationTableau) {
    PourChaqueLienSansResultat(ATableauRelations, [&](uint32_t n) { ModifierDateReleve(n, ADatePublicationReleve); });
}

void TServiceRelationPeriodeNotationClasse::ModifierPublierReleve(uint32_t ANumeroRelationPeriodeNotationClasse,
                                                                  bool ARelevePublie) {
    ModifierLien(ANumeroRelationPeriodeNotationClasse,
                 [&](TypeRelationPeriodeNotationClasse& r) { r.RelevePublie = ARelevePublie; });
}

void TServiceRelationPeriodeNotationClasse::ModifierTableauPublierReleve(std::span<const uint32_t> ATableauRelations,
                                                                         bool ARelevePublie,
                                                                         TypeOptionOperationTableau) {
    PourChaqueLienSansResultat(ATableauRelations, [&](uint32_t n) { ModifierPublierReleve(n, ARelevePublie); });
}

void TServiceRelationPeriodeNotationClasse::ModifierDateConseilClasse(uint32_t ANumeroClasse, const TDateTime& ADateConseil,
                                                                      uint32_t ANumeroPeriodeNotation,
                                                                      bool ADateClotureVS) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        VerifierModificationAutorisee(b->XiClasse(), ANumeroClasse);
        TXiRelationPeriodeNotationClasse* t = b->XiRelationPeriodeNotationClasse();
        const uint32_t lien = t->NumeroDeRelation(ANumeroClasse, ANumeroPeriodeNotation);
        if (lien == 0) return;
        TypeRelationPeriodeNotationClasse r;
        t->LireArticle(lien, r);
        // The closing date follows the council date only while it stood on the council's day: the
        // days compared, a council being held at an hour.
        if (ADateClotureVS && std::floor(double(r.DateClotureVS)) == std::floor(double(r.DateConseilSaisie)))
            r.DateClotureVS = ADateConseil;
        r.DateConseilSaisie = ADateConseil;
        t->ModifierArticle(lien, r);
    });
}

void TServiceRelationPeriodeNotationClasse::Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) {
    TXiRelationPeriodeNotationClasse* t = Base()->XiRelationPeriodeNotationClasse();
    VerifierSuppressionAutorisee(t, ANumeroRelationPeriodeNotationClasse);
    t->Supprimer(ANumeroRelationPeriodeNotationClasse);
}

// Pupils' period links ----------------------------------------------------------------------------

void TServiceRelationPeriodeNotationEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationPeriodeNotationEleve* t = b->XiRelationPeriodeNotationEleve();
    EnregistrerService(IServiceRelationPeriodeNotationEleve::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationPeriodeNotationEleve::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroRelationPeriodeNotationEleve", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()},
                                                 {u"ANumeroMention", b->XiMention()}},
                                                {{u"ARelationPeriodeNotationEleve", t}}));
}

void TServiceRelationPeriodeNotationEleve::CreerSurModele(
    TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationPeriodeNotationEleve()->CreerArticle(ARelationPeriodeNotationEleve);
}

void TServiceRelationPeriodeNotationEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation,
                                                 uint32_t ANumeroMention, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiPeriodeNotation()->VerifierArticle(ANumeroPeriodeNotation, false);
    b->XiMention()->VerifierArticle(ANumeroMention, false);
    TXiRelationPeriodeNotationEleve* t = b->XiRelationPeriodeNotationEleve();
    TypeRelationPeriodeNotationEleve r{};
    t->RemplirArticleDefaut(r);
    r.NumeroEleve = ANumeroEleve;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroMention = ANumeroMention;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationPeriodeNotationEleve::ModifierLien(
    uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationEleve&)>& AChangement) {
    TXiRelationPeriodeNotationEleve* t = Base()->XiRelationPeriodeNotationEleve();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeRelationPeriodeNotationEleve>(t, ANumero, AChangement);
}

void TServiceRelationPeriodeNotationEleve::ModifierPeriodeNotation(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                                   uint32_t ANumeroPeriodeNotation) {
    Base()->XiPeriodeNotation()->VerifierArticle(ANumeroPeriodeNotation, false);
    ModifierLien(ANumeroRelationPeriodeNotationEleve,
                 [&](TypeRelationPeriodeNotationEleve& r) { r.NumeroPeriodeNotation = ANumeroPeriodeNotation; });
}

void TServiceRelationPeriodeNotationEleve::ModifierMention(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                           uint32_t ANumeroMention) {
    Base()->XiMention()->VerifierArticle(ANumeroMention, false);
    ModifierLien(ANumeroRelationPeriodeNotationEleve,
                 [&](TypeRelationPeriodeNotationEleve& r) { r.NumeroMention = ANumeroMention; });
}

void TServiceRelationPeriodeNotationEleve::ModifierCommentaire(uint32_t ANumeroRelationPeriodeNotationEleve,
                                                               const String& ACommentaire) {
    ModifierLien(ANumeroRelationPeriodeNotationEleve,
                 [&](TypeRelationPeriodeNotationEleve& r) { r.Commentaire = ACommentaire; });
}

void TServiceRelationPeriodeNotationEleve::Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) {
    TXiRelationPeriodeNotationEleve* t = Base()->XiRelationPeriodeNotationEleve();
    VerifierSuppressionAutorisee(t, ANumeroRelationPeriodeNotationEleve);
    t->Supprimer(ANumeroRelationPeriodeNotationEleve);
}

ComPtr<IResultat> TServiceRelationPeriodeNotationEleve::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                         TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationPeriodeNotationEleve(), true, ATableauRelations, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

// Levels' period links ----------------------------------------------------------------------------

void TServiceRelationNiveauPeriodeNotation::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationNiveauPeriodeNotation* t = b->XiRelationNiveauPeriodeNotation();
    EnregistrerService(IServiceRelationNiveauPeriodeNotation::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationNiveauPeriodeNotation::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroRelationNiveauPeriodeNotation", t},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()},
                                                 {u"ANumeroNiveau", b->XiNiveau()}},
                                                {{u"ARelationNiveauPeriodeNotation", t}}));
}

void TServiceRelationNiveauPeriodeNotation::CreerSurModele(
    TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationNiveauPeriodeNotation()->CreerArticle(ARelationNiveauPeriodeNotation);
}

void TServiceRelationNiveauPeriodeNotation::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau,
                                                  uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiPeriodeNotation()->VerifierArticle(ANumeroPeriodeNotation, false);
    b->XiNiveau()->VerifierArticle(ANumeroNiveau, false);
    TypeRelationNiveauPeriodeNotation r{};
    b->XiRelationNiveauPeriodeNotation()->RemplirArticleDefaut(r);
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroNiveau = ANumeroNiveau;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationNiveauPeriodeNotation::Supprimer(uint32_t ANumeroRelationNiveauPeriodeNotation) {
    TXiRelationNiveauPeriodeNotation* t = Base()->XiRelationNiveauPeriodeNotation();
    VerifierSuppressionAutorisee(t, ANumeroRelationNiveauPeriodeNotation);
    t->Supprimer(ANumeroRelationNiveauPeriodeNotation);
}
