#include "services/progressions/ServiceDossierProgression.h"

#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "services/progressions/FichierProgrammes.h"
#include "services/progressions/OrdresFreres.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/references/TableBrv_Niveau.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TServiceDossierProgression)

namespace service_dossier_progression {
TLX_RESOURCESTRING(ServiceDossierProgression, RS_Dossier1, u"Dossier 1")
TLX_RESOURCESTRING(ServiceDossierProgression, RS_Contenu1, u"Contenu 1")
TLX_RESOURCESTRING(ServiceDossierProgression, RS_Dossier2, u"Dossier 2")
TLX_RESOURCESTRING(ServiceDossierProgression, RS_Contenu2, u"Contenu 2")

} // namespace service_dossier_progression

void TServiceDossierProgression::DeclarerProxies() {
    const TDeclarationService& d = IServiceDossierProgression::Declaration();
    TBaseXiBrv* b = Base();
    TXiDossierProgression* t = b->XiDossierProgression();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroProgression", b->XiProgression()},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANiveau", b->XiNiveau()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroDossier", t},
                                                 {u"ANumeroDossierPere", t},
                                                 {u"ANumeroDossierProgression", t},
                                                 {u"ATableauDossiersProgression", t}},
                                                {{u"ADossierProgression", t}}),
                       {{u"ListeMatieres", AS_AutoriseTous}});
}

void TServiceDossierProgression::EcrireOrdre(uint32_t ADossier, int32_t AOrdre) {
    ModifierLigneLue<TypeDossierProgression>(Base()->XiDossierProgression(), ADossier,
                                             [&](TypeDossierProgression& d) { d.Ordre = AOrdre; });
}

std::vector<uint32_t> TServiceDossierProgression::DossiersRacines(uint32_t AProgression) {
    std::vector<uint32_t> racines;
    for (uint32_t d : Base()->XiDossierProgression()->DossiersNumerotes(AProgression))
        if (Base()->XiRelationDossierProgression()->EstRacine(d)) racines.push_back(d);
    return racines;
}

void TServiceDossierProgression::FermerTrou(uint32_t AProgression, int32_t AOrdre) {
    TXiDossierProgression* t = Base()->XiDossierProgression();
    // Only the folders behind the one that left move up. A copy keeps its source's rank, so
    // another folder may share the rank that left: lowered to 0 it would be neither top-level
    // nor anybody's son, gone from the tree.
    for (uint32_t d : t->DossiersNumerotesDepuisOrdre(AProgression, AOrdre + 1))
        if (Base()->XiRelationDossierProgression()->EstRacine(d)) EcrireOrdre(d, t->OrdreDuDossier(d) - 1);
}

void TServiceDossierProgression::CreerSurModele(TypeDossierProgression& ADossierProgression, uint32_t& ANumeroCree) {
    TDroitProgression::VerifierProgression(Base(), ADossierProgression.NumeroProgression);
    ANumeroCree = Base()->XiDossierProgression()->CreerArticle(ADossierProgression);
}

void TServiceDossierProgression::Creer(uint32_t ANumeroProgression, const String& ATitre, int32_t AOrdre,
                                       uint32_t& ANumeroCree) {
    TDroitProgression::VerifierProgression(Base(), ANumeroProgression);
    TXiDossierProgression* t = Base()->XiDossierProgression();
    TypeDossierProgression d{};
    t->RemplirArticleDefaut(d);
    d.NumeroProgression = ANumeroProgression;
    d.Titre = ATitre;
    d.Ordre = AOrdre;
    ANumeroCree = t->CreerArticle(d);
}

void TServiceDossierProgression::CreerDePere(uint32_t ANumeroProgression, const String& ATitre,
                                             uint32_t ANumeroDossierPere, uint32_t& ANumeroCree) {
    Base()->XiDossierProgression()->VerifierArticle(ANumeroDossierPere, false);
    EnTransaction([&] {
        Creer(ANumeroProgression, ATitre, 0, ANumeroCree);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationDossierProgression>()->Creer(ANumeroDossierPere, ANumeroCree, lien);
    });
}

void TServiceDossierProgression::CreerParDefaut(uint32_t ANumeroProgression) {
    using namespace service_dossier_progression;
    Base()->XiProgression()->VerifierArticle(ANumeroProgression, false);
    EnTransaction([&] {
        for (const auto& [dossier, contenu] : {std::pair{&RS_Dossier1, &RS_Contenu1}, std::pair{&RS_Dossier2, &RS_Contenu2}}) {
            uint32_t cree = 0;
            Creer(ANumeroProgression, LoadResString(*dossier),
                  Base()->XiDossierProgression()->DernierOrdreDesDossiers(ANumeroProgression) + 1, cree);
            if (cree == 0) continue;
            uint32_t contenuCree = 0;
            Fournisseur<IServiceContenuDeCours>()->CreerDeDossierProgression(cree, LoadResString(*contenu), contenuCree);
        }
    });
}

uint32_t TServiceDossierProgression::Copier(uint32_t ADossier, uint32_t APere, uint32_t AProgression,
                                            std::set<uint32_t>& AVus) {
    TBaseXiBrv* b = Base();
    TypeDossierProgression source{};
    b->XiDossierProgression()->LireArticle(ADossier, source);
    // A tree read from a file may loop: a folder met again is not copied twice.
    if (!AVus.insert(ADossier).second) return 0;
    const std::vector<uint32_t> fils = b->XiRelationDossierProgression()->DossiersFils(ADossier);
    const std::vector<uint32_t> elements = b->XiRelationDossierProgressionElement()->RelationsDuDossier(ADossier);
    uint32_t copie = 0;
    if (APere != 0)
        CreerDePere(AProgression, source.Titre, APere, copie);
    else
        // A top-level folder's copy keeps its rank. A sub-folder's rank is in its father link:
        // its rank 0 would leave the copy neither top-level nor anybody's son, so it goes last.
        Creer(AProgression, source.Titre,
              source.Ordre > 0 ? source.Ordre : b->XiDossierProgression()->DernierOrdreDesDossiers(AProgression) + 1,
              copie);
    if (copie == 0) return 0;
    AVus.insert(copie);
    for (uint32_t f : fils) Copier(f, copie, AProgression, AVus);
    TXiRelationDossierProgressionElement* liens = b->XiRelationDossierProgressionElement();
    for (uint32_t l : elements) {
        const uint32_t element = liens->ElementDeRelation(l);
        uint32_t cree = 0;
        if (liens->GenreDeRelation(l) == tGECDT_ContenuDeCours)
            Fournisseur<IServiceContenuDeCours>()->CopierSurDossierProgression(element, copie, cree);
        else
            Fournisseur<IServiceTravailAFaire>()->CopierSurDossierProgression(element, copie, cree);
    }
    return copie;
}

void TServiceDossierProgression::CopierSurProgression(uint32_t ANumeroDossier, uint32_t ANumeroDossierPere,
                                                      uint32_t ANumeroProgression, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiDossierProgression()->VerifierArticle(ANumeroDossier, false);
    b->XiDossierProgression()->VerifierArticle(ANumeroDossierPere, true);
    b->XiProgression()->VerifierArticle(ANumeroProgression, false);
    TDroitProgression::VerifierProgression(b, ANumeroProgression);
    // A copy under the folder itself or one of its descendants would copy its own copy forever.
    if (ANumeroDossierPere != 0 && (ANumeroDossierPere == ANumeroDossier ||
                                    b->XiRelationDossierProgression()->EstDescendantDe(ANumeroDossierPere, ANumeroDossier)))
        LeverContexteIncorrect();
    EnTransaction([&] {
        std::set<uint32_t> vus;
        ANumeroCree = Copier(ANumeroDossier, ANumeroDossierPere, ANumeroProgression, vus);
    });
}

void TServiceDossierProgression::ModifierTitre(uint32_t ANumeroDossierProgression, const String& ATitre) {
    VerifierModificationAutorisee(Base()->XiDossierProgression(), ANumeroDossierProgression);
    TDroitProgression::VerifierDossier(Base(), ANumeroDossierProgression);
    ModifierLigneLue<TypeDossierProgression>(Base()->XiDossierProgression(), ANumeroDossierProgression,
                                             [&](TypeDossierProgression& d) { d.Titre = ATitre; });
}

void TServiceDossierProgression::ModifierOrdre(uint32_t ANumeroDossierProgression, int32_t AOrdre,
                                               bool AGestionContinuiteOrdre) {
    TBaseXiBrv* b = Base();
    TXiDossierProgression* t = b->XiDossierProgression();
    VerifierModificationAutorisee(t, ANumeroDossierProgression);
    TDroitProgression::VerifierDossier(b, ANumeroDossierProgression);
    TypeDossierProgression d{};
    t->LireArticle(ANumeroDossierProgression, d);
    if (d.Ordre == AOrdre) return;
    // A sub-folder's rank is in its father link; a rank here would make it top-level twice over.
    if (!b->XiRelationDossierProgression()->EstRacine(ANumeroDossierProgression)) LeverContexteIncorrect();
    EnTransaction([&] {
        if (!AGestionContinuiteOrdre) {
            TOrdresFreres::VerifierOrdre(AOrdre);
            EcrireOrdre(ANumeroDossierProgression, AOrdre);
            return;
        }
        TOrdresFreres::Renumeroter(
            DossiersRacines(d.NumeroProgression), ANumeroDossierProgression, AOrdre,
            [&](uint32_t f) { return t->OrdreDuDossier(f); }, [&](uint32_t f, int32_t k) { EcrireOrdre(f, k); });
    });
}

void TServiceDossierProgression::ConvertirDeSousDossierEnDossier(uint32_t ANumeroDossierProgression) {
    TBaseXiBrv* b = Base();
    TXiDossierProgression* t = b->XiDossierProgression();
    VerifierModificationAutorisee(t, ANumeroDossierProgression);
    TDroitProgression::VerifierDossier(b, ANumeroDossierProgression);
    TypeDossierProgression d{};
    t->LireArticle(ANumeroDossierProgression, d);
    const uint32_t lien = b->XiRelationDossierProgression()->RelationDuFils(ANumeroDossierProgression);
    if (lien == 0) return;
    EnTransaction([&] {
        Fournisseur<IServiceRelationDossierProgression>()->Supprimer(lien);
        EcrireOrdre(ANumeroDossierProgression, t->DernierOrdreDesDossiers(d.NumeroProgression) + 1);
    });
}

void TServiceDossierProgression::ConvertirDeDossierEnSousDossier(uint32_t ANumeroDossierProgression,
                                                                 uint32_t ANumeroDossierPere) {
    TBaseXiBrv* b = Base();
    TXiDossierProgression* t = b->XiDossierProgression();
    TXiRelationDossierProgression* liens = b->XiRelationDossierProgression();
    VerifierModificationAutorisee(t, ANumeroDossierProgression);
    TDroitProgression::VerifierDossier(b, ANumeroDossierProgression);
    TypeDossierProgression d{};
    t->LireArticle(ANumeroDossierProgression, d);
    t->VerifierArticle(ANumeroDossierPere, false);
    if (!liens->EstRacine(ANumeroDossierProgression)) return;
    // Under itself or one of its descendants the folder would leave the tree for a cycle.
    if (ANumeroDossierPere == ANumeroDossierProgression || liens->EstDescendantDe(ANumeroDossierPere, ANumeroDossierProgression))
        LeverContexteIncorrect();
    EnTransaction([&] {
        uint32_t lien = 0;
        Fournisseur<IServiceRelationDossierProgression>()->Creer(ANumeroDossierPere, ANumeroDossierProgression, lien);
        EcrireOrdre(ANumeroDossierProgression, 0);
        if (d.Ordre > 0) FermerTrou(d.NumeroProgression, d.Ordre);
    });
}

void TServiceDossierProgression::SupprimerDossier(uint32_t ADossier, bool ASuppressionFichierExterne,
                                                  std::set<uint32_t>& AVus) {
    TBaseXiBrv* b = Base();
    TXiDossierProgression* t = b->XiDossierProgression();
    if (!AVus.insert(ADossier).second || !t->Existe(ADossier)) return;
    VerifierSuppressionAutorisee(t, ADossier);
    TypeDossierProgression d{};
    t->LireArticle(ADossier, d);
    TXiRelationDossierProgression* liens = b->XiRelationDossierProgression();
    TXiRelationDossierProgressionElement* elements = b->XiRelationDossierProgressionElement();
    const bool racine = liens->EstRacine(ADossier);
    const std::vector<uint32_t> contenus = elements->ContenusDuDossier(ADossier);
    if (!contenus.empty())
        Fournisseur<IServiceContenuDeCours>()->SupprimerTableau(contenus, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> travaux = elements->TravauxDuDossier(ADossier);
    if (!travaux.empty())
        Fournisseur<IServiceTravailAFaire>()->SupprimerTableau(travaux, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    for (uint32_t f : liens->DossiersFils(ADossier)) SupprimerDossier(f, ASuppressionFichierExterne, AVus);
    const std::vector<uint32_t> peres = liens->RelationsDuFils(ADossier);
    if (!peres.empty()) Fournisseur<IServiceRelationDossierProgression>()->SupprimerTableau(peres, OOT_AnnulerSiErreur);
    t->Supprimer(ADossier);
    if (racine && d.Ordre > 0) FermerTrou(d.NumeroProgression, d.Ordre);
}

void TServiceDossierProgression::Supprimer(uint32_t ANumeroDossierProgression, bool ASuppressionFichierExterne) {
    VerifierSuppressionAutorisee(Base()->XiDossierProgression(), ANumeroDossierProgression);
    TDroitProgression::VerifierDossier(Base(), ANumeroDossierProgression);
    EnTransaction([&] {
        std::set<uint32_t> vus;
        SupprimerDossier(ANumeroDossierProgression, ASuppressionFichierExterne, vus);
    });
}

ComPtr<IResultat> TServiceDossierProgression::SupprimerTableau(std::span<const uint32_t> ATableauDossiersProgression,
                                                               bool ASuppressionFichierExterne,
                                                               TypeOptionOperationTableau) {
    // Each folder in turn, the first failure raised at once: the deletions made are undone. A list
    // naming a folder and its sub-folders (a branch selected whole): the sub-folders the folder
    // took with it are done, not missing.
    TXiDossierProgression* t = Base()->XiDossierProgression();
    std::vector<uint32_t> existants;
    for (uint32_t n : ATableauDossiersProgression)
        if (t->Existe(n)) existants.push_back(n);
    EnTransaction([&] {
        for (uint32_t n : ATableauDossiersProgression) {
            if (!t->Existe(n) && std::find(existants.begin(), existants.end(), n) != existants.end())
                continue;
            Supprimer(n, ASuppressionFichierExterne);
        }
    });
    return nullptr;
}

TStringMatiereProgrammeDynArray TServiceDossierProgression::ListeMatieres(uint32_t ANumeroNiveau) {
    Base()->XiNiveau()->VerifierArticle(ANumeroNiveau, false);
    TStringMatiereProgrammeDynArray matieres;
    const TDocumentXML document = TFichierProgrammes::Charger();
    if (!document) return matieres;
    for (const TNoeudXML& n : TFichierProgrammes::Matieres(document, Base()->XiNiveau()->LibelleNiveau(ANumeroNiveau, false)))
        matieres.push_back({n.GetAttribute(u"Libelle"), n.GetAttribute(u"TitreProgramme"), n.GetAttribute(u"Filiere")});
    return matieres;
}

TStringDynArray TServiceDossierProgression::ListeNiveaux() {
    TStringDynArray niveaux;
    for (const String& libelle : TFichierProgrammes::Niveaux(TFichierProgrammes::Charger()))
        if (Base()->XiNiveau()->ChercherParLibelle(libelle) != 0) niveaux.push_back(libelle);
    return niveaux;
}

void TServiceDossierProgression::AjouterProgramme(uint32_t ANumeroProgression, uint32_t ANiveau,
                                                  const String& AStrMatiereXML) {
    TBaseXiBrv* b = Base();
    if (!b->XiProgression()->Existe(ANumeroProgression)) return;
    b->XiNiveau()->VerifierArticle(ANiveau, false);
    TDroitProgression::VerifierProgression(b, ANumeroProgression);
    const TNoeudXML matiere = TFichierProgrammes::Matiere(
        TFichierProgrammes::Charger(), b->XiNiveau()->LibelleNiveau(ANiveau, false), AStrMatiereXML);
    if (!matiere) return;
    EnTransaction([&] {
        ComPtr<IServiceRelationDossierProgression> liens = Fournisseur<IServiceRelationDossierProgression>();
        ComPtr<IServiceContenuDeCours> contenus = Fournisseur<IServiceContenuDeCours>();
        uint32_t programme = 0;
        Creer(ANumeroProgression, matiere.GetAttribute(u"TitreProgramme"),
              b->XiDossierProgression()->DernierOrdreDesDossiers(ANumeroProgression) + 1, programme);
        TFichierProgrammes::Parcourir(
            matiere, programme,
            [&](const String& ATitre, uint32_t APere) {
                uint32_t dossier = 0, lien = 0;
                Creer(ANumeroProgression, ATitre, 0, dossier);
                liens->Creer(APere, dossier, lien);
                return dossier;
            },
            [&](const String& ATitre, const String* ADescriptif, uint32_t ADossier) {
                uint32_t cree = 0;
                contenus->CreerDeDossierProgression(ADossier, ATitre, cree);
                if (ADescriptif) contenus->ModifierLibelle(cree, *ADescriptif);
            });
    });
}
