#include "services/progressions/ServiceRelationDossierProgressionElement.h"

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "queries/cahierdetexte/RequetesCahierDeTexte.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "services/progressions/OrdresFreres.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TServiceRelationDossierProgressionElement)

void TServiceRelationDossierProgressionElement::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationDossierProgressionElement::Declaration();
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgressionElement* t = b->XiRelationDossierProgressionElement();
    TXiDossierProgression* dossiers = b->XiDossierProgression();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroDossierProgression", dossiers},
                                  {u"ANouveauNumeroDossierProgression", dossiers},
                                  {u"ANumeroProfesseur", b->XiProfesseur()},
                                  {u"ANumeroCours", b->XiCours()},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroRelationDossierProgressionElement", t},
                                  {u"ANumeroRelationSource", t},
                                  {u"ANumeroRelationTarget", t},
                                  {u"ATableauRelationsDossierProgressionElement", t}},
                                 {{u"ARelationDossierProgressionElement", t}});
    const std::vector<TXiClientServeur_*> elements{b->XiContenuDeCours(), b->XiTravailAFaire()};
    articles.push_back({u"Creer", u"ANumeroElementCDT", nullptr, false, u"AGenreElementCDT", elements});
    EnregistrerService(d, 10, articles);
}

void TServiceRelationDossierProgressionElement::EcrireOrdre(uint32_t ARelation, int32_t AOrdre) {
    ModifierLigneLue<TypeRelationDossierProgressionElement>(
        Base()->XiRelationDossierProgressionElement(), ARelation,
        [&](TypeRelationDossierProgressionElement& r) { r.Ordre = AOrdre; });
}

void TServiceRelationDossierProgressionElement::FermerTrou(uint32_t ADossier, int32_t AOrdre) {
    TXiRelationDossierProgressionElement* t = Base()->XiRelationDossierProgressionElement();
    for (uint32_t r : t->RelationsDuDossierDepuisOrdre(ADossier, AOrdre)) EcrireOrdre(r, t->OrdreDeRelation(r) - 1);
}

void TServiceRelationDossierProgressionElement::CreerSurModele(
    TypeRelationDossierProgressionElement& ARelationDossierProgressionElement, uint32_t& ANumeroCree) {
    VerifierEnumeration(ARelationDossierProgressionElement.GenreElementCDT, tGECDT_TravailAFaire);
    TDroitProgression::VerifierDossier(Base(), ARelationDossierProgressionElement.NumeroDossierProgression);
    ANumeroCree = Base()->XiRelationDossierProgressionElement()->CreerArticle(ARelationDossierProgressionElement);
}

void TServiceRelationDossierProgressionElement::Creer(uint32_t ANumeroDossierProgression,
                                                      TypeGenreElementCDT AGenreElementCDT,
                                                      uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreElementCDT, tGECDT_TravailAFaire);
    TDroitProgression::VerifierDossier(Base(), ANumeroDossierProgression);
    TXiRelationDossierProgressionElement* t = Base()->XiRelationDossierProgressionElement();
    TypeRelationDossierProgressionElement r{};
    t->RemplirArticleDefaut(r);
    r.NumeroDossierProgression = ANumeroDossierProgression;
    r.GenreElementCDT = AGenreElementCDT;
    r.NumeroElementCDT = ANumeroElementCDT;
    r.Ordre = t->DernierOrdreDuDossier(ANumeroDossierProgression) + 1;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationDossierProgressionElement::ModifierOrdre(uint32_t ANumeroRelationDossierProgressionElement,
                                                              int32_t AOrdre, bool AGestionContinuiteOrdre) {
    TXiRelationDossierProgressionElement* t = Base()->XiRelationDossierProgressionElement();
    VerifierModificationAutorisee(t, ANumeroRelationDossierProgressionElement);
    const uint32_t dossier = t->DossierDeRelation(ANumeroRelationDossierProgressionElement);
    TDroitProgression::VerifierDossier(Base(), dossier);
    if (t->OrdreDeRelation(ANumeroRelationDossierProgressionElement) == AOrdre) return;
    EnTransaction([&] {
        if (!AGestionContinuiteOrdre) {
            TOrdresFreres::VerifierOrdre(AOrdre);
            EcrireOrdre(ANumeroRelationDossierProgressionElement, AOrdre);
            return;
        }
        TOrdresFreres::Renumeroter(
            t->RelationsDuDossier(dossier), ANumeroRelationDossierProgressionElement, AOrdre,
            [&](uint32_t r) { return t->OrdreDeRelation(r); }, [&](uint32_t r, int32_t k) { EcrireOrdre(r, k); });
    });
}

void TServiceRelationDossierProgressionElement::ModifierPublic(uint32_t ANumeroRelationDossierProgressionElement,
                                                               bool AEstPublic) {
    TXiRelationDossierProgressionElement* t = Base()->XiRelationDossierProgressionElement();
    VerifierModificationAutorisee(t, ANumeroRelationDossierProgressionElement);
    TDroitProgression::VerifierDossier(Base(), t->DossierDeRelation(ANumeroRelationDossierProgressionElement));
    ModifierLigneLue<TypeRelationDossierProgressionElement>(
        t, ANumeroRelationDossierProgressionElement,
        [&](TypeRelationDossierProgressionElement& r) { r.EstPublic = AEstPublic; });
}

void TServiceRelationDossierProgressionElement::ChangerNumeroDossierProgression(
    uint32_t ANumeroRelationDossierProgressionElement, uint32_t ANouveauNumeroDossierProgression) {
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgressionElement* t = b->XiRelationDossierProgressionElement();
    VerifierModificationAutorisee(t, ANumeroRelationDossierProgressionElement);
    b->XiDossierProgression()->VerifierArticle(ANouveauNumeroDossierProgression, false);
    TypeRelationDossierProgressionElement r{};
    t->LireArticle(ANumeroRelationDossierProgressionElement, r);
    TDroitProgression::VerifierDossier(b, r.NumeroDossierProgression);
    TDroitProgression::VerifierDossier(b, ANouveauNumeroDossierProgression);
    if (r.NumeroDossierProgression == ANouveauNumeroDossierProgression) return;
    EnTransaction([&] {
        const uint32_t ancien = r.NumeroDossierProgression;
        const int32_t ordre = r.Ordre;
        r.NumeroDossierProgression = ANouveauNumeroDossierProgression;
        r.Ordre = t->DernierOrdreDuDossier(ANouveauNumeroDossierProgression) + 1;
        t->ModifierArticle(ANumeroRelationDossierProgressionElement, r);
        FermerTrou(ancien, ordre);
    });
}

void TServiceRelationDossierProgressionElement::EchangerOrdre(uint32_t ANumeroRelationSource,
                                                              uint32_t ANumeroRelationTarget) {
    TXiRelationDossierProgressionElement* t = Base()->XiRelationDossierProgressionElement();
    VerifierModificationAutorisee(t, ANumeroRelationSource);
    VerifierModificationAutorisee(t, ANumeroRelationTarget);
    TypeRelationDossierProgressionElement source{}, cible{};
    t->LireArticle(ANumeroRelationSource, source);
    t->LireArticle(ANumeroRelationTarget, cible);
    TDroitProgression::VerifierDossier(Base(), source.NumeroDossierProgression);
    if (source.NumeroDossierProgression != cible.NumeroDossierProgression ||
        ANumeroRelationSource == ANumeroRelationTarget)
        return;
    EnTransaction([&] {
        EcrireOrdre(ANumeroRelationSource, cible.Ordre);
        EcrireOrdre(ANumeroRelationTarget, source.Ordre);
    });
}

void TServiceRelationDossierProgressionElement::AffecterAuCoursEtDomaine(
    uint32_t ANumeroProfesseur, uint32_t ANumeroCours, const TypeDomaine& ADomaine, const TDateTime& ADateProchainCours,
    TypeOptionTitreContenu AOptionTitre, std::span<const uint32_t> ATableauRelationsDossierProgressionElement) {
    TBaseXiBrv* b = Base();
    b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    b->XiCours()->VerifierArticle(ANumeroCours, false);
    VerifierEnumeration(AOptionTitre, tOTC_DossierSousDossierTitre);
    TDroitProgression::VerifierProfesseur(b, ANumeroProfesseur);
    if (ATableauRelationsDossierProgressionElement.empty()) return;
    TXiRelationDossierProgressionElement* t = b->XiRelationDossierProgressionElement();
    TXiRelationCahierDeTexteElement* liensCahier = b->XiRelationCahierDeTexteElement();
    TXiContenuDeCours* contenus = b->XiContenuDeCours();
    EnTransaction([&] {
        uint32_t cahier = b->XiCahierDeTexte()->CahierDeTexteDuCoursSurDomaine(ANumeroCours, ADomaine);
        // An earlier placement of an item into this entry gives way to the new copy. The copy
        // leaves the entry before it goes, so that an entry it alone filled stays, with its
        // publication, its private comment and its visas, for the new copies.
        if (cahier != 0)
            for (uint32_t l : ATableauRelationsDossierProgressionElement) {
                const uint32_t lien = liensCahier->RelationDuCahierDeTexteIssueDe(cahier, l);
                if (lien == 0 || !t->Existe(l)) continue;
                TypeRelationCahierDeTexteElement copie{};
                liensCahier->LireArticle(lien, copie);
                if (copie.NumeroElementCDT == 0) continue;
                Fournisseur<IServiceRelationCahierDeTexteElement>()->Supprimer(lien);
                if (copie.GenreElementCDT == tGECDT_ContenuDeCours)
                    Fournisseur<IServiceContenuDeCours>()->Supprimer(copie.NumeroElementCDT, true);
                else
                    Fournisseur<IServiceTravailAFaire>()->Supprimer(copie.NumeroElementCDT, true);
            }
        cahier = b->XiCahierDeTexte()->CahierDeTexteDuCoursSurDomaine(ANumeroCours, ADomaine);
        if (cahier == 0) Fournisseur<IServiceCahierDeTexte>()->Creer(ANumeroCours, ADomaine, cahier);
        for (uint32_t l : ATableauRelationsDossierProgressionElement) {
            if (!t->Existe(l)) continue;
            const TypeGenreElementCDT genre = t->GenreDeRelation(l);
            const uint32_t element = t->ElementDeRelation(l);
            uint32_t copie = 0;
            if (genre == tGECDT_TravailAFaire) {
                TypeTravailAFaire travail{};
                if (!b->XiTravailAFaire()->TryLireArticle(element, travail)) continue;
                Fournisseur<IServiceTravailAFaire>()->CreerDeCahierDeTexte(cahier, travail.GenreTAF, travail.Libelle,
                                                                          ADateProchainCours, copie);
            } else {
                TypeContenuDeCours contenu{};
                if (!contenus->TryLireArticle(element, contenu)) continue;
                String titre;
                b->RequetesCahierDeTexte()->TitreDuContenuDeCours(element, int32_t(AOptionTitre), titre);
                Fournisseur<IServiceContenuDeCours>()->CreerDeCahierDeTexte(cahier, contenu.NumeroCategorie, titre,
                                                                            contenu.Libelle, copie);
            }
            if (copie == 0) continue;
            const uint32_t lien = liensCahier->NumeroDeRelation(cahier, genre, copie);
            if (lien != 0)
                Fournisseur<IServiceRelationCahierDeTexteElement>()->ModifierRelationDossierProgressionElement(lien, l);
            const std::vector<uint32_t> documents = b->XiRelationDocumentJointTAF()->DocumentsDeLElement(element, genre);
            for (uint32_t d : documents) {
                uint32_t lienDocument = 0;
                Fournisseur<IServiceRelationDocumentJointTAF>()->Creer(d, genre, copie, lienDocument);
            }
        }
    });
}

void TServiceRelationDossierProgressionElement::Supprimer(uint32_t ANumeroRelationDossierProgressionElement) {
    TBaseXiBrv* b = Base();
    TXiRelationDossierProgressionElement* t = b->XiRelationDossierProgressionElement();
    VerifierSuppressionAutorisee(t, ANumeroRelationDossierProgressionElement);
    TypeRelationDossierProgressionElement r{};
    t->LireArticle(ANumeroRelationDossierProgressionElement, r);
    TDroitProgression::VerifierDossier(b, r.NumeroDossierProgression);
    EnTransaction([&] {
        const std::vector<uint32_t> copies =
            b->XiRelationCahierDeTexteElement()->RelationsDeLElementDeProgression(ANumeroRelationDossierProgressionElement);
        if (!copies.empty()) {
            ComPtr<IServiceRelationCahierDeTexteElement> liens = Fournisseur<IServiceRelationCahierDeTexteElement>();
            for (uint32_t copie : copies) liens->ModifierRelationDossierProgressionElement(copie, 0);
        }
        t->Supprimer(ANumeroRelationDossierProgressionElement);
        FermerTrou(r.NumeroDossierProgression, r.Ordre);
    });
}

ComPtr<IResultat> TServiceRelationDossierProgressionElement::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsDossierProgressionElement, TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiRelationDossierProgressionElement(), true,
                                     ATableauRelationsDossierProgressionElement, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}
