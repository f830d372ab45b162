#include "storedtables/tables/NetTableBrv_RelationsCahierDeTexte.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TNetRelationCahierDeTexteElement)
TLX_CLASS_IMPL(TNetRelationDocumentJointTAF)
TLX_CLASS_IMPL(TNetRelationDocumentJointTAFAvantBrivel)
TLX_CLASS_IMPL(TNetRelationTravailAFaireEleve)
TLX_CLASS_IMPL(TNetRelationDossierProgression)
TLX_CLASS_IMPL(TNetRelationDossierProgressionElement)
TLX_CLASS_IMPL(TNetRelationProgressionProfesseur)

namespace {

constexpr const char16_t* SElementCDTInexistant = u"ElementCDT inexistant";

template <class T>
uint32_t LireLienCdt(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireLienCdt(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// The table of a lesson-book element's kind; nil beyond the two kinds.
TXiClientServeur_* TableElementCDT(TNetXi* ANet, TypeGenreElementCDT AGenre) {
    if (AGenre == tGECDT_ContenuDeCours) return TableDeBase<TXiContenuDeCours>(ANet);
    if (AGenre == tGECDT_TravailAFaire) return TableDeBase<TXiTravailAFaire>(ANet);
    return nullptr;
}

bool GenreElementCDTConnu(TypeGenreElementCDT AGenre) {
    return AGenre == tGECDT_ContenuDeCours || AGenre == tGECDT_TravailAFaire;
}

uint32_t LireElementCDT(TNetXi* ANet, TypeGenreElementCDT AGenre, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    if (!GenreElementCDTConnu(AGenre)) {
        ErreurDeserialisationNet(ANet, AErreur, SElementCDTInexistant);
        return 0;
    }
    return LireReference(ANet, TableElementCDT(ANet, AGenre), AIdent, true, AErreur);
}

uint32_t EcrireElementCDT(TNetXi* ANet, TypeGenreElementCDT AGenre, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    if (!GenreElementCDTConnu(AGenre)) {
        ErreurSerialisationNet(ANet, AErreur, SElementCDTInexistant);
        return 0;
    }
    return EcrireReference(ANet, TableElementCDT(ANet, AGenre), ANumero, true, AErreur);
}

} // namespace

// Elements of lesson-book entries --------------------------------------------------------------

void TNetRelationCahierDeTexteElement::StockeVersArticle(const TypeNetRelationCahierDeTexteElement& AStocke,
                                                         TypeRelationCahierDeTexteElement& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroCahierDeTexte = LireLienCdt<TXiCahierDeTexte>(Net(), AStocke.IdentCahierDeTexte, true, AErreur);
    AArticle.GenreElementCDT = AStocke.GenreElementCDT;
    AArticle.NumeroElementCDT = LireElementCDT(Net(), AStocke.GenreElementCDT, AStocke.IdentElementCDT, AErreur);
    AArticle.Ordre = AStocke.Ordre;
    AArticle.NumeroRelationDossierProgressionElement = LireLienCdt<TXiRelationDossierProgressionElement>(
        Net(), AStocke.IdentRelationDossierProgressionElement, false, AErreur);
}

void TNetRelationCahierDeTexteElement::ArticleVersStocke(const TypeRelationCahierDeTexteElement& AArticle,
                                                         TypeNetRelationCahierDeTexteElement& AStocke, uint8_t,
                                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationCahierDeTexteElement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCahierDeTexte = EcrireLienCdt<TXiCahierDeTexte>(Net(), AArticle.NumeroCahierDeTexte, true, AErreur);
    AStocke.GenreElementCDT = AArticle.GenreElementCDT;
    AStocke.IdentElementCDT = EcrireElementCDT(Net(), AArticle.GenreElementCDT, AArticle.NumeroElementCDT, AErreur);
    AStocke.Ordre = AArticle.Ordre;
    AStocke.IdentRelationDossierProgressionElement = EcrireLienCdt<TXiRelationDossierProgressionElement>(
        Net(), AArticle.NumeroRelationDossierProgressionElement, false, AErreur);
}

TNetXi* TInstanciateurRelationCahierDeTexteElement::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationCahierDeTexteElement::ClassInfo,
                           ClassOf<TXiRelationCahierDeTexteElement>(), u"RELATIONCAHIERDETEXTEELEMENT", {20, 0, 0, 0});
}

// Attached documents ---------------------------------------------------------------------------

void TNetRelationDocumentJointTAF::StockeVersArticle(const TypeNetRelationDocumentJointTAF& AStocke,
                                                     TypeRelationDocumentJointTAF& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDocumentJoint = LireLienCdt<TXiDocumentJoint>(Net(), AStocke.IdentDocumentJoint, true, AErreur);
    AArticle.GenreElementCDT = AStocke.GenreElementCDT;
    AArticle.NumeroElementCDT = LireElementCDT(Net(), AStocke.GenreElementCDT, AStocke.IdentElementCDT, AErreur);
}

void TNetRelationDocumentJointTAF::ArticleVersStocke(const TypeRelationDocumentJointTAF& AArticle,
                                                     TypeNetRelationDocumentJointTAF& AStocke, uint8_t, uint32_t,
                                                     ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationDocumentJointTAF{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDocumentJoint = EcrireLienCdt<TXiDocumentJoint>(Net(), AArticle.NumeroDocumentJoint, true, AErreur);
    AStocke.GenreElementCDT = AArticle.GenreElementCDT;
    AStocke.IdentElementCDT = EcrireElementCDT(Net(), AArticle.GenreElementCDT, AArticle.NumeroElementCDT, AErreur);
}

void TNetRelationDocumentJointTAFAvantBrivel::StockeVersArticle(
    const TypeNetRelationDocumentJointTAFVRTAvantBrivel& AStocke, TypeRelationDocumentJointTAF& AArticle, uint8_t,
    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDocumentJoint = LireLienCdt<TXiDocumentJoint>(Net(), AStocke.IdentDocumentJoint, true, AErreur);
    const uint32_t cahier = LireLienCdt<TXiCahierDeTexte>(Net(), AStocke.IdentCahierDeTexte, true, AErreur);
    if (AStocke.IdentTravailAFaire != 0) {
        AArticle.GenreElementCDT = tGECDT_TravailAFaire;
        AArticle.NumeroElementCDT = LireLienCdt<TXiTravailAFaire>(Net(), AStocke.IdentTravailAFaire, true, AErreur);
        return;
    }
    AArticle.GenreElementCDT = tGECDT_ContenuDeCours;
    AArticle.NumeroElementCDT = 0;
    auto* relations = TableDeBase<TXiRelationCahierDeTexteElement>(Net());
    auto* contenus = TableDeBase<TXiContenuDeCours>(Net());
    // Without its entry the service refuses the content.
    if (!relations || !contenus || cahier == 0) return;
    AArticle.NumeroElementCDT = relations->PremierContenuDuCahierDeTexte(cahier);
    if (AArticle.NumeroElementCDT != 0) return;
    // What the lesson-content service does for an entry, from the default content: the content,
    // then its link ranked last among the entry's contents. A refusal leaves no element.
    uint32_t numero = 0;
    try {
        TypeContenuDeCours contenu;
        contenus->InitialiserArticle(&contenu);
        numero = contenus->CreerArticle(contenu);
        TypeRelationCahierDeTexteElement lien;
        relations->InitialiserArticle(&lien);
        lien.NumeroCahierDeTexte = cahier;
        lien.GenreElementCDT = tGECDT_ContenuDeCours;
        lien.NumeroElementCDT = numero;
        lien.Ordre = relations->DernierOrdre(cahier, tGECDT_ContenuDeCours) + 1;
        relations->CreerArticle(lien);
        AArticle.NumeroElementCDT = numero;
    } catch (const Exception&) {
        // The service's transaction leaves nothing of a refused content.
        if (numero != 0) try {
                contenus->Supprimer(numero);
            } catch (const Exception&) {
            }
        AArticle.NumeroElementCDT = 0;
    }
}

TNetXi* TInstanciateurRelationDocumentJointTAF::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetRelationDocumentJointTAFAvantBrivel::ClassInfo
                                    : &TNetRelationDocumentJointTAF::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationDocumentJointTAF>(), u"RELATIONDOCUMENTJOINTTAF",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Homework done by pupils ----------------------------------------------------------------------

void TNetRelationTravailAFaireEleve::StockeVersArticle(const TypeNetRelationTravailAFaireEleve& AStocke,
                                                       TypeRelationTravailAFaireEleve& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireLienCdt<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroTravailAFaire = LireLienCdt<TXiTravailAFaire>(Net(), AStocke.IdentTravailAFaire, true, AErreur);
    AArticle.DateRealisation = AStocke.DateRealisation;
}

void TNetRelationTravailAFaireEleve::ArticleVersStocke(const TypeRelationTravailAFaireEleve& AArticle,
                                                       TypeNetRelationTravailAFaireEleve& AStocke, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationTravailAFaireEleve{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireLienCdt<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentTravailAFaire = EcrireLienCdt<TXiTravailAFaire>(Net(), AArticle.NumeroTravailAFaire, true, AErreur);
    AStocke.DateRealisation = AArticle.DateRealisation;
}

TNetXi* TInstanciateurRelationTravailAFaireEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationTravailAFaireEleve::ClassInfo,
                           ClassOf<TXiRelationTravailAFaireEleve>(), u"RELATIONTRAVAILAFAIREELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}

// The folder tree of progressions ----------------------------------------------------------------

void TNetRelationDossierProgression::StockeVersArticle(const TypeNetRelationDossierProgression& AStocke,
                                                       TypeRelationDossierProgression& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroPere = LireLienCdt<TXiDossierProgression>(Net(), AStocke.IdentPere, true, AErreur);
    AArticle.NumeroFils = LireLienCdt<TXiDossierProgression>(Net(), AStocke.IdentFils, true, AErreur);
    AArticle.Ordre = AStocke.Ordre;
}

void TNetRelationDossierProgression::ArticleVersStocke(const TypeRelationDossierProgression& AArticle,
                                                       TypeNetRelationDossierProgression& AStocke, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationDossierProgression{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentPere = EcrireLienCdt<TXiDossierProgression>(Net(), AArticle.NumeroPere, true, AErreur);
    AStocke.IdentFils = EcrireLienCdt<TXiDossierProgression>(Net(), AArticle.NumeroFils, true, AErreur);
    AStocke.Ordre = AArticle.Ordre;
}

TNetXi* TInstanciateurRelationDossierProgression::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationDossierProgression::ClassInfo,
                           ClassOf<TXiRelationDossierProgression>(), u"RELATIONDOSSIERPROGRESSION", {20, 0, 0, 0});
}

// Elements of progression folders ----------------------------------------------------------------

void TNetRelationDossierProgressionElement::StockeVersArticle(const TypeNetRelationDossierProgressionElement& AStocke,
                                                              TypeRelationDossierProgressionElement& AArticle, uint8_t,
                                                              ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDossierProgression =
        LireLienCdt<TXiDossierProgression>(Net(), AStocke.IdentDossierProgression, true, AErreur);
    AArticle.GenreElementCDT = AStocke.GenreElementCDT;
    AArticle.NumeroElementCDT = LireElementCDT(Net(), AStocke.GenreElementCDT, AStocke.IdentElementCDT, AErreur);
    AArticle.Ordre = AStocke.Ordre;
    AArticle.EstPublic = AStocke.EstPublic;
}

void TNetRelationDossierProgressionElement::ArticleVersStocke(const TypeRelationDossierProgressionElement& AArticle,
                                                              TypeNetRelationDossierProgressionElement& AStocke,
                                                              uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationDossierProgressionElement{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDossierProgression =
        EcrireLienCdt<TXiDossierProgression>(Net(), AArticle.NumeroDossierProgression, true, AErreur);
    AStocke.GenreElementCDT = AArticle.GenreElementCDT;
    AStocke.IdentElementCDT = EcrireElementCDT(Net(), AArticle.GenreElementCDT, AArticle.NumeroElementCDT, AErreur);
    AStocke.Ordre = AArticle.Ordre;
    AStocke.EstPublic = AArticle.EstPublic;
}

TNetXi* TInstanciateurRelationDossierProgressionElement::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationDossierProgressionElement::ClassInfo,
                           ClassOf<TXiRelationDossierProgressionElement>(), u"RELATIONDOSSIERPROGRESSIONELEMENT",
                           {20, 0, 0, 0});
}

// Teachers sharing a progression -----------------------------------------------------------------

void TNetRelationProgressionProfesseur::StockeVersArticle(const TypeNetRelationProgressionProfesseur& AStocke,
                                                          TypeRelationProgressionProfesseur& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProgression = LireLienCdt<TXiProgression>(Net(), AStocke.IdentProgression, true, AErreur);
    AArticle.NumeroProfesseur = LireLienCdt<TXiProfesseur>(Net(), AStocke.IdentProfesseur, true, AErreur);
}

void TNetRelationProgressionProfesseur::ArticleVersStocke(const TypeRelationProgressionProfesseur& AArticle,
                                                          TypeNetRelationProgressionProfesseur& AStocke, uint8_t,
                                                          uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRelationProgressionProfesseur{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProgression = EcrireLienCdt<TXiProgression>(Net(), AArticle.NumeroProgression, true, AErreur);
    AStocke.IdentProfesseur = EcrireLienCdt<TXiProfesseur>(Net(), AArticle.NumeroProfesseur, true, AErreur);
}

TNetXi* TInstanciateurRelationProgressionProfesseur::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationProgressionProfesseur::ClassInfo,
                           ClassOf<TXiRelationProgressionProfesseur>(), u"RELATIONPROGRESSIONPROFESSEUR", {20, 0, 0, 0});
}
