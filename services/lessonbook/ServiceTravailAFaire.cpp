#include "services/lessonbook/ServiceTravailAFaire.h"

#include "declarations/assessment/ServicesQuestionnaires.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/eleves/RequetesEmploiDuTemps.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/lessonbook/ElementCahierDeTexte.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/questionnaires/TableBrv_RelationQuestionnaireExploitant.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

TLX_CLASS_IMPL(TServiceTravailAFaire)

void TServiceTravailAFaire::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiTravailAFaire* t = b->XiTravailAFaire();
    const TDeclarationService& d = IServiceTravailAFaire::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroTravailAFaire", t},
                                  {u"ATableauTravailAFaire", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroTravail", t},
                                  {u"ANumeroElement", t},
                                  {u"ANumeroCahierDeTexte", b->XiCahierDeTexte()},
                                  {u"ANumeroCahier", b->XiCahierDeTexte()},
                                  {u"ANumeroDossierProgression", b->XiDossierProgression()},
                                  {u"ANumeroProfesseur", b->XiProfesseur()}},
                                 {{u"ATravailAFaire", t}});
    articles.push_back({u"AffecterAuCoursEtDomaine", u"ATableauCoursDomaine.Cours.Elements", b->XiCours()});
    EnregistrerService(d, 10, articles);
}

uint32_t TServiceTravailAFaire::CreerDansCahier(uint32_t ACahier, TypeGenreTravailAFaire AGenre,
                                                const String& ALibelle, const TDateTime& ADate) {
    VerifierEnumeration(AGenre, G2_AFaire);
    Base()->XiCahierDeTexte()->VerifierArticle(ACahier, false);
    TXiTravailAFaire* t = Base()->XiTravailAFaire();
    TypeTravailAFaire w{};
    t->RemplirArticleDefaut(w);
    w.Libelle = ALibelle;
    w.Date = ADate;
    w.GenreTAF = AGenre;
    const uint32_t n = t->CreerArticle(w);
    uint32_t lien = 0;
    Fournisseur<IServiceRelationCahierDeTexteElement>()->Creer(ACahier, tGECDT_TravailAFaire, n, lien);
    return n;
}

void TServiceTravailAFaire::Creer(const String& ALibelle, const TDateTime& ADate, TypeGenreTravailAFaire AGenreTAF,
                                  uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreTAF, G2_AFaire);
    TXiTravailAFaire* t = Base()->XiTravailAFaire();
    TypeTravailAFaire w{};
    t->RemplirArticleDefaut(w);
    w.Libelle = ALibelle;
    w.Date = DateOf(ADate);
    w.GenreTAF = AGenreTAF;
    ANumeroCree = t->CreerArticle(w);
}

void TServiceTravailAFaire::CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenreTAF,
                                                 const String& ALibelle, const TDateTime& ADate, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = CreerDansCahier(ANumeroCahierDeTexte, AGenreTAF, ALibelle, DateOf(ADate)); });
}

void TServiceTravailAFaire::CreerDeDossierProgression(uint32_t ANumeroDossierProgression,
                                                      TypeGenreTravailAFaire AGenreTAF, const String& ATitre,
                                                      uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreTAF, G2_AFaire);
    EnTransaction([&] {
        Base()->XiDossierProgression()->VerifierArticle(ANumeroDossierProgression, false);
        Creer(String(), TDateTime(0), AGenreTAF, ANumeroCree);
        ModifierTitre(ANumeroCree, ATitre);
        TElementCahierDeTexte::PlacerDansDossier(*this, ANumeroDossierProgression, tGECDT_TravailAFaire, ANumeroCree);
    });
}

TDateTime TServiceTravailAFaire::DateDuProchainCoursDuCahier(uint32_t ACahier, const TDateTime& ADefaut) {
    TBaseXiBrv* b = Base();
    TypeCahierDeTexte c;
    b->XiCahierDeTexte()->LireArticle(ACahier, c);
    if (c.NumeroCours == 0 || !b->XiCours()->Existe(c.NumeroCours)) return ADefaut;
    const uint32_t semaine = c.Domaine.PremiereSemaine();
    TDateTime date = 0;
    const TypeEnsembleCardinal professeurs = b->XiRelationCoursRessource()->EnsembleProfesseursDuCours(c.NumeroCours);
    for (uint32_t p : professeurs) {
        date = b->RequetesEmploiDuTemps()->ProchaineSeance(p, semaine, c.NumeroCours, false, false);
        break;
    }
    if (date == TDateTime(0))
        date = b->RequetesPlaces()->DateDeLaPlaceCours(b->XiCours()->PlaceEffectiveDuCours(c.NumeroCours), semaine);
    return date;
}

void TServiceTravailAFaire::CopierSurCahierDeTexte(uint32_t ANumeroTravail, uint32_t ANumeroCahier,
                                                   bool AActualiserDate, bool ACopierRelationTAFEleve,
                                                   uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        b->XiCahierDeTexte()->VerifierArticle(ANumeroCahier, false);
        TypeTravailAFaire w{};
        b->XiTravailAFaire()->LireArticle(ANumeroTravail, w);
        const TDateTime date = AActualiserDate ? DateDuProchainCoursDuCahier(ANumeroCahier, w.Date) : w.Date;
        ANumeroCree = CreerDansCahier(ANumeroCahier, w.GenreTAF, w.Libelle, date);
        TElementCahierDeTexte::CopierDocuments(*this, b, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
        if (!ACopierRelationTAFEleve) return;
        TXiRelationTravailAFaireEleve* faits = b->XiRelationTravailAFaireEleve();
        const std::vector<uint32_t> aCopier = faits->ElevesDuTravail(ANumeroTravail);
        if (aCopier.empty()) return;
        ComPtr<IServiceRelationTravailAFaireEleve> service = Fournisseur<IServiceRelationTravailAFaireEleve>();
        for (uint32_t n : aCopier) {
            TypeRelationTravailAFaireEleve r{};
            if (!faits->TryLireArticle(n, r)) continue;
            uint32_t cree = 0;
            service->Creer(r.NumeroEleve, ANumeroCree, r.DateRealisation, cree);
        }
    });
}

void TServiceTravailAFaire::CopierSurDossierProgression(uint32_t ANumeroTravail, uint32_t ANumeroDossierProgression,
                                                        uint32_t& ANumeroCree) {
    // The copy has no date and no completions: it is a plan, not yet given to pupils.
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        b->XiDossierProgression()->VerifierArticle(ANumeroDossierProgression, false);
        TypeTravailAFaire w{};
        b->XiTravailAFaire()->LireArticle(ANumeroTravail, w);
        ANumeroCree = 0;
        CreerDeDossierProgression(ANumeroDossierProgression, w.GenreTAF, w.Titre, ANumeroCree);
        if (ANumeroCree == 0) return;
        ModifierLibelle(ANumeroCree, w.Libelle);
        TElementCahierDeTexte::CopierDocuments(*this, b, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
    });
}

void TServiceTravailAFaire::AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                                     const TypeCoursDomaine& ATableauCoursDomaine) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TypeTravailAFaire w{};
        b->XiTravailAFaire()->LireArticle(ANumeroElement, w);
        TElementCahierDeTexte::AffecterAuCoursEtDomaine(
            *this, b, tGECDT_TravailAFaire, ANumeroElement, ATableauCoursDomaine,
            [&](uint32_t ACahier, uint32_t ACours, uint32_t ASemaine) {
                const TDateTime date =
                    ANumeroProfesseur == 0
                        ? TDateTime(0)
                        : b->RequetesEmploiDuTemps()->ProchaineSeance(ANumeroProfesseur, ASemaine, ACours, false, false);
                return CreerDansCahier(ACahier, w.GenreTAF, w.Libelle, date);
            });
    });
}

void TServiceTravailAFaire::Modifier(uint32_t ANumeroTravailAFaire, TypeTravailAFaire& ATravailAFaire) {
    VerifierEnumeration(ATravailAFaire.GenreTAF, G2_AFaire);
    TXiTravailAFaire* t = Base()->XiTravailAFaire();
    TypeTravailAFaire stocke{};
    t->LireArticle(ANumeroTravailAFaire, stocke);
    ATravailAFaire.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroTravailAFaire, ATravailAFaire);
}

void TServiceTravailAFaire::ModifierLibelle(uint32_t ANumeroTravailAFaire, const String& ALibelle) {
    ModifierLigneLue<TypeTravailAFaire>(Base()->XiTravailAFaire(), ANumeroTravailAFaire,
                                        [&](TypeTravailAFaire& w) { w.Libelle = ALibelle; });
}

void TServiceTravailAFaire::ModifierDate(uint32_t ANumeroTravailAFaire, const TDateTime& ADate) {
    ModifierLigneLue<TypeTravailAFaire>(Base()->XiTravailAFaire(), ANumeroTravailAFaire,
                                        [&](TypeTravailAFaire& w) { w.Date = DateOf(ADate); });
}

void TServiceTravailAFaire::ModifierTitre(uint32_t ANumeroTravailAFaire, const String& ATitre) {
    TXiTravailAFaire* t = Base()->XiTravailAFaire();
    VerifierModificationAutorisee(t, ANumeroTravailAFaire);
    ModifierLigneLue<TypeTravailAFaire>(t, ANumeroTravailAFaire, [&](TypeTravailAFaire& w) { w.Titre = ATitre; });
}

void TServiceTravailAFaire::Supprimer(uint32_t ANumeroTravailAFaire, bool ASuppressionFichierExterne) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        b->XiTravailAFaire()->VerifierArticle(ANumeroTravailAFaire, false);
        TElementCahierDeTexte::SupprimerDocuments(*this, b, tGECDT_TravailAFaire, ANumeroTravailAFaire,
                                                  ASuppressionFichierExterne);
        SupprimerParLeurService<IServiceRelationTravailAFaireEleve>(
            *this, b->XiRelationTravailAFaireEleve()->ElevesDuTravail(ANumeroTravailAFaire));
        TElementCahierDeTexte::RetirerDuCahierEtDesDossiers(*this, b, tGECDT_TravailAFaire, ANumeroTravailAFaire,
                                                            ASuppressionFichierExterne);
        // A questionnaire the item handed out stays, no longer used by it: its link would refuse
        // the deletion.
        TXiRelationQuestionnaireExploitant* questionnaires = b->XiRelationQuestionnaireExploitant();
        SupprimerParLeurService<IServiceRelationQuestionnaireExploitant>(
            *this, questionnaires->NumerosQuestionnairesDExploitant(GEQ_TravailAFaire, ANumeroTravailAFaire));
        b->XiTravailAFaire()->Supprimer(ANumeroTravailAFaire);
    });
}

ComPtr<IResultat> TServiceTravailAFaire::SupprimerTableau(std::span<const uint32_t> ATableauTravailAFaire,
                                                          bool ASuppressionFichierExterne,
                                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiTravailAFaire(), true, ATableauTravailAFaire, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, ASuppressionFichierExterne); });
    });
    return r;
}
