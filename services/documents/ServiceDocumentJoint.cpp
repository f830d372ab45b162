#include "services/documents/ServiceDocumentJoint.h"

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"

TLX_CLASS_IMPL(TServiceDocumentJoint)

void TServiceDocumentJoint::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiDocumentJoint* t = b->XiDocumentJoint();
    const TDeclarationService& d = IServiceDocumentJoint::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroDocumentJoint", t},
                                  {u"ATableauDocumentJoint", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroProfesseur", b->XiProfesseur()},
                                  {u"ANumeroFichierExterne", b->XiFichierExterne()},
                                  {u"ANumeroTAF", b->XiTravailAFaire()},
                                  {u"ANumeroTravailAFaire", b->XiTravailAFaire()},
                                  {u"ANumeroCahier", b->XiCahierDeTexte()},
                                  {u"ANumeroCahierDeTexteCree", b->XiCahierDeTexte()},
                                  {u"ANumeroContenuCours", b->XiContenuDeCours()},
                                  {u"ANumeroDossierProgressionCree", b->XiDossierProgression()}},
                                 {});
    std::vector<TXiClientServeur_*> classeurs;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreClasseurEdition>())) classeurs = *tables;
    for (const char16_t* o : {u"CreerAvecElement", u"AjouterAElement"}) {
        articles.push_back({o, u"AClasseur.NumeroClasseur", nullptr, false, u"AClasseur.Genre", classeurs});
        articles.push_back({o, u"AClasseur.CoursCDT", b->XiCours()});
        articles.push_back({o, u"AClasseur.ProgressionDOS", b->XiProgression()});
    }
    EnregistrerService(d, 10, articles);
    // A fetch of a file: allowed to the holder of the exclusive mode and to the other connections.
    EnregistrerService(IServiceDocumentJointServeur::Declaration(), 10,
                       {{u"RecupererSurLeClient", u"ANumeroDocumentJoint", t}},
                       {{u"RecupererSurLeClient", 0x0C}});
}

TypeDocumentJoint TServiceDocumentJoint::Lire(uint32_t ANumero) const {
    TypeDocumentJoint d{};
    Base()->XiDocumentJoint()->LireArticle(ANumero, d);
    return d;
}

String TServiceDocumentJoint::NomFichier(uint32_t AProfesseur, const String& ALibelle) const {
    const String nom = NomRelatifDepuisLibelle(ALibelle, u"");
    if (nom.empty()) LeverContexteIncorrect();
    return Base()->XiDocumentJoint()->DossierDesDocumentsDuProfesseur(AProfesseur) + nom;
}

void TServiceDocumentJoint::VerifierLibelleLibre(uint32_t AProfesseur, const String& ALibelle) const {
    // Compared as the table's key compares labels (case ignored): a label it would refuse only
    // after the file is written would leave that file on disk.
    TXiDocumentJoint* t = Base()->XiDocumentJoint();
    TypeDocumentJoint cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.LienExterne.LibellePublie = ALibelle;
    if (t->IndexProfesseurLibelle->ChercherPremier(cle) != 0) throw EExceptionCreationImpossible(t);
}

void TServiceDocumentJoint::VerifierEnumerations(TypeGenreElementCDT AGenre, const TypeClasseurEdition& AClasseur) {
    VerifierEnumeration(AGenre, tGECDT_TravailAFaire);
    VerifierEnumeration(AClasseur.Genre, GCE_Progression);
}

void TServiceDocumentJoint::VerifierCreation(uint32_t AProfesseur, const String& ALibelle, TFluxSerialisable* AStream,
                                             TypeNatureLienExterne ANature) const {
    VerifierEnumeration(ANature, DJ_Fichier);
    VerifierReferenceObligatoire(Base()->XiProfesseur(), AProfesseur);
    TDroitProgression::VerifierProfesseur(Base(), AProfesseur);
    if (ANature != DJ_Fichier) return;
    NomFichier(AProfesseur, ALibelle);
    if (!AStream) LeverContexteIncorrect();
    VerifierLibelleLibre(AProfesseur, ALibelle);
}

uint32_t TServiceDocumentJoint::EcrireFichier(uint32_t AProfesseur, const String& ALibelle, TFluxSerialisable* AStream,
                                              TypeNatureLienExterne ANature) {
    uint32_t fichier = 0;
    if (ANature == DJ_Fichier)
        Fournisseur<IServiceFichierExterne>()->CreerFichier(NomFichier(AProfesseur, ALibelle), GenreFichierDocument,
                                                            AStream, fichier);
    return fichier;
}

uint32_t TServiceDocumentJoint::CreerDocument(uint32_t AProfesseur, const String& AAdressePhysique,
                                              const String& ALibellePublie, TypeNatureLienExterne ANature,
                                              uint32_t AFichier) {
    TXiDocumentJoint* t = Base()->XiDocumentJoint();
    TypeDocumentJoint d{};
    t->RemplirArticleDefaut(d);
    d.NumeroProfesseur = AProfesseur;
    d.LienExterne.AdressePhysique = AFichier != 0 && AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    d.LienExterne.LibellePublie = ALibellePublie;
    d.LienExterne.NatureDocument = ANature;
    d.LienExterne.NumeroFichierExterne = AFichier;
    return t->CreerArticle(d);
}

void TServiceDocumentJoint::Creer(uint32_t ANumeroProfesseur, const String& AAdressePhysique,
                                  const String& ALibellePublie, TypeNatureLienExterne ANatureDocument,
                                  uint32_t ANumeroFichierExterne, uint32_t ANumeroTAF, uint32_t ANumeroCahier,
                                  uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierEnumeration(ANatureDocument, DJ_Fichier);
    VerifierReferenceObligatoire(b->XiProfesseur(), ANumeroProfesseur);
    VerifierReferenceOuZero(b->XiFichierExterne(), ANumeroFichierExterne);
    VerifierReferenceOuZero(b->XiTravailAFaire(), ANumeroTAF);
    VerifierReferenceObligatoire(b->XiCahierDeTexte(), ANumeroCahier);
    TDroitProgression::VerifierProfesseur(b, ANumeroProfesseur);
    // The document would read, rename and delete the record's file: only a documents' file.
    if (ANumeroFichierExterne != 0 &&
        b->XiFichierExterne()->GetArticleExistant(ANumeroFichierExterne)->Contenu().Genre != GenreFichierDocument)
        LeverContexteIncorrect();
    // Nor the file of a colleague's document, which a teacher's connection would then rewrite and
    // move into its own folder through a document of its own.
    if (ANumeroFichierExterne != 0) {
        TXiDocumentJoint* t = b->XiDocumentJoint();
        TypeDocumentJoint cle{};
        cle.LienExterne.NumeroFichierExterne = ANumeroFichierExterne;
        for (uint32_t n : t->IndexFichierExterne->NumerosCorrespondants(cle, 1))
            TDroitProgression::VerifierProfesseur(b, t->GetArticleExistant(n)->Contenu().NumeroProfesseur);
    }
    EnTransaction([&] {
        ANumeroCree = CreerDocument(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument,
                                    ANumeroFichierExterne);
        if (ANumeroTAF == 0) return;
        uint32_t lien = 0;
        Fournisseur<IServiceRelationDocumentJointTAF>()->Creer(ANumeroCree, tGECDT_TravailAFaire, ANumeroTAF, lien);
    });
}

void TServiceDocumentJoint::CreerPieceJointe(uint32_t ANumeroProfesseur, const String& AAdressePhysique,
                                             const String& ALibellePublie, TFluxSerialisable* AStream,
                                             TypeNatureLienExterne ANatureDocument, uint32_t ANumeroTAF,
                                             uint32_t ANumeroCahier, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierCreation(ANumeroProfesseur, ALibellePublie, AStream, ANatureDocument);
    VerifierReferenceOuZero(b->XiTravailAFaire(), ANumeroTAF);
    VerifierReferenceObligatoire(b->XiCahierDeTexte(), ANumeroCahier);
    EnTransaction([&] {
        const uint32_t fichier = EcrireFichier(ANumeroProfesseur, ALibellePublie, AStream, ANatureDocument);
        Creer(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, fichier, ANumeroTAF, ANumeroCahier,
              ANumeroCree);
    });
}

bool TServiceDocumentJoint::AssurerClasseur(const TypeClasseurEdition& AClasseur, uint32_t& ACahier,
                                            uint32_t& ADossier, bool& AExistant) {
    TBaseXiBrv* b = Base();
    if (AClasseur.Genre == GCE_CahierDeTexte) {
        AExistant = AClasseur.NumeroClasseur != 0 && b->XiCahierDeTexte()->Existe(AClasseur.NumeroClasseur);
        if (AExistant) {
            ACahier = AClasseur.NumeroClasseur;
            return false;
        }
        Fournisseur<IServiceCahierDeTexte>()->Creer(AClasseur.CoursCDT, AClasseur.DomaineCDT, ACahier);
        return true;
    }
    AExistant = AClasseur.NumeroClasseur != 0 && b->XiDossierProgression()->Existe(AClasseur.NumeroClasseur);
    if (AExistant) {
        ADossier = AClasseur.NumeroClasseur;
        return false;
    }
    Fournisseur<IServiceDossierProgression>()->Creer(AClasseur.ProgressionDOS, u"", 0, ADossier);
    return true;
}

bool TServiceDocumentJoint::AssurerElement(TypeGenreElementCDT AGenre, uint32_t& AContenu, uint32_t& ATravail) {
    TBaseXiBrv* b = Base();
    if (AGenre == tGECDT_TravailAFaire) {
        if (ATravail != 0 && b->XiTravailAFaire()->Existe(ATravail)) return false;
        Fournisseur<IServiceTravailAFaire>()->Creer(u"", Now(), G0_Tous, ATravail);
        return true;
    }
    if (AContenu != 0 && b->XiContenuDeCours()->Existe(AContenu)) return false;
    Fournisseur<IServiceContenuDeCours>()->Creer(0, u"", u"", AContenu);
    return true;
}

void TServiceDocumentJoint::RangerElement(const TypeClasseurEdition& AClasseur, uint32_t ACahier, uint32_t ADossier,
                                          TypeGenreElementCDT AGenre, uint32_t AElement) {
    uint32_t lien = 0;
    if (AClasseur.Genre == GCE_CahierDeTexte)
        Fournisseur<IServiceRelationCahierDeTexteElement>()->Creer(ACahier, AGenre, AElement, lien);
    else
        Fournisseur<IServiceRelationDossierProgressionElement>()->Creer(ADossier, AGenre, AElement, lien);
}

void TServiceDocumentJoint::CreerAvecElement(uint32_t ANumeroProfesseur, const String& AAdressePhysique,
                                             const String& ALibellePublie, TFluxSerialisable* AStream,
                                             TypeNatureLienExterne ANatureDocument,
                                             TypeGenreElementCDT AGenreElementCDT, uint32_t& ANumeroContenuCours,
                                             uint32_t& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                                             uint32_t& ANumeroCahierDeTexteCree,
                                             uint32_t& ANumeroDossierProgressionCree, uint32_t& ANumeroCree) {
    ANumeroCahierDeTexteCree = 0;
    ANumeroDossierProgressionCree = 0;
    VerifierEnumerations(AGenreElementCDT, AClasseur);
    VerifierCreation(ANumeroProfesseur, ALibellePublie, AStream, ANatureDocument);
    EnTransaction([&] {
        // The container, the element and the element's place in the container first: what refuses
        // them (an entry a colleague has just made for that course and week, a folder of another
        // teacher's progression) then refuses before the file is written, which a rollback would
        // leave on disk.
        bool existant = false;
        const bool classeurCree =
            AssurerClasseur(AClasseur, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree, existant);
        const bool elementCree = AssurerElement(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire);
        const uint32_t element =
            AGenreElementCDT == tGECDT_TravailAFaire ? ANumeroTravailAFaire : ANumeroContenuCours;
        if (classeurCree || elementCree)
            RangerElement(AClasseur, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree, AGenreElementCDT,
                          element);
        const uint32_t fichier = EcrireFichier(ANumeroProfesseur, ALibellePublie, AStream, ANatureDocument);
        ANumeroCree = CreerDocument(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, fichier);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationDocumentJointTAF>()->Creer(ANumeroCree, AGenreElementCDT, element, lien);
    });
}

void TServiceDocumentJoint::AjouterAElement(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                                            uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
                                            const TypeClasseurEdition& AClasseur, uint32_t& ANumeroCahierDeTexteCree,
                                            uint32_t& ANumeroDossierProgressionCree) {
    ANumeroCahierDeTexteCree = 0;
    ANumeroDossierProgressionCree = 0;
    VerifierEnumerations(AGenreElementCDT, AClasseur);
    const TypeDocumentJoint d = Lire(ANumeroDocumentJoint);
    TDroitProgression::VerifierProfesseur(Base(), d.NumeroProfesseur);
    EnTransaction([&] {
        // An existing container is only used, not returned.
        uint32_t cahier = 0, dossier = 0;
        bool existant = false;
        const bool classeurCree = AssurerClasseur(AClasseur, cahier, dossier, existant);
        if (classeurCree) {
            ANumeroCahierDeTexteCree = cahier;
            ANumeroDossierProgressionCree = dossier;
        }
        AssurerElement(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire);
        const uint32_t element =
            AGenreElementCDT == tGECDT_TravailAFaire ? ANumeroTravailAFaire : ANumeroContenuCours;
        if (classeurCree) RangerElement(AClasseur, cahier, dossier, AGenreElementCDT, element);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationDocumentJointTAF>()->Creer(ANumeroDocumentJoint, AGenreElementCDT, element, lien);
    });
}

void TServiceDocumentJoint::Modifier(uint32_t ANumeroDocumentJoint, const String& AAdressePhysique,
                                     TFluxSerialisable* AStream) {
    const TypeDocumentJoint d = Lire(ANumeroDocumentJoint);
    TDroitProgression::VerifierProfesseur(Base(), d.NumeroProfesseur);
    if (!AStream) LeverContexteIncorrect();
    EnTransaction([&] {
        // An address has no file record: the store refuses record 0 as an unknown article.
        Fournisseur<IServiceFichierExterne>()->ModifierFichier(d.LienExterne.NumeroFichierExterne, AStream, false);
        ModifierLigneLue<TypeDocumentJoint>(Base()->XiDocumentJoint(), ANumeroDocumentJoint,
                                            [&](TypeDocumentJoint& r) { r.LienExterne.AdressePhysique = AAdressePhysique; });
    });
}

void TServiceDocumentJoint::ModifierLibellePublie(uint32_t ANumeroDocumentJoint, const String& ALibellePublie) {
    const TypeDocumentJoint d = Lire(ANumeroDocumentJoint);
    TDroitProgression::VerifierProfesseur(Base(), d.NumeroProfesseur);
    const bool fichier = d.LienExterne.EstUnFichier() && d.LienExterne.NumeroFichierExterne != 0;
    const String nom = fichier ? NomFichier(d.NumeroProfesseur, ALibellePublie) : String();
    // The label and the file's name change together: a rename the store refuses keeps the old
    // label, so the two never disagree.
    EnTransaction([&] {
        ModifierLigneLue<TypeDocumentJoint>(Base()->XiDocumentJoint(), ANumeroDocumentJoint,
                                            [&](TypeDocumentJoint& r) { r.LienExterne.LibellePublie = ALibellePublie; });
        if (fichier) Fournisseur<IServiceFichierExterne>()->ModifierNomFichier(d.LienExterne.NumeroFichierExterne, nom);
    });
}

void TServiceDocumentJoint::Supprimer(uint32_t ANumeroDocumentJoint, bool ASuppressionFichierExterne,
                                      bool ASuppressionElementCDT) {
    TBaseXiBrv* b = Base();
    TXiDocumentJoint* t = b->XiDocumentJoint();
    const TypeDocumentJoint d = Lire(ANumeroDocumentJoint);
    TDroitProgression::VerifierProfesseur(b, d.NumeroProfesseur);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = b->XiRelationDocumentJointTAF()->RelationsDuDocument(ANumeroDocumentJoint);
        if (!liens.empty())
            Fournisseur<IServiceRelationDocumentJointTAF>()->SupprimerTableau(liens, ASuppressionElementCDT,
                                                                            OOT_AnnulerSiErreur);
        t->Supprimer(ANumeroDocumentJoint);
        const uint32_t fichier = d.LienExterne.NumeroFichierExterne;
        if (!d.LienExterne.EstUnFichier() || fichier == 0 || !AvecFichiersExternes(*this)) return;
        // A record another document still names stays with it.
        TypeDocumentJoint cle{};
        cle.LienExterne.NumeroFichierExterne = fichier;
        if (!t->IndexFichierExterne->NumerosCorrespondants(cle, 1).empty()) return;
        if (ASuppressionFichierExterne)
            Fournisseur<IServiceFichierExterne>()->SupprimerFichier(fichier, true);
        else
            Fournisseur<IServiceFichierExterne>()->SupprimerArticle(fichier);
    });
}

ComPtr<IResultat> TServiceDocumentJoint::SupprimerTableau(std::span<const uint32_t> ATableauDocumentJoint,
                                                          bool ASuppressionFichierExterne, bool ASuppressionElementCDT,
                                                          TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    // Under "cancel on error" one refused document rolls the whole array back: the rows of the
    // documents deleted before it come back, but their files are already gone from the disk. The
    // refusals of the deletion's checks (an unknown document, a colleague's under a teacher's
    // connection) leave first, in the array's own shape, before any file is removed.
    if (AOption == OOT_AnnulerSiErreur)
        ExecuterTableau(
            Base()->XiDocumentJoint(), true, ATableauDocumentJoint, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { TDroitProgression::VerifierProfesseur(Base(), Lire(n).NumeroProfesseur); });
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDocumentJoint(), true, ATableauDocumentJoint, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, ASuppressionFichierExterne, ASuppressionElementCDT); });
    });
    return r;
}

ComPtr<IResultat> TServiceDocumentJoint::RecupererSurLeClient(uint32_t ANumeroDocumentJoint,
                                                              TFluxSerialisable*& AStream) {
    const TypeDocumentJoint d = Lire(ANumeroDocumentJoint);
    AStream = LireFichierExterne(Base()->XiFichierExterne(), d.LienExterne.NumeroFichierExterne);
    return nullptr;
}
