#include "storedtables/tables/NetTableBrv_Bulletin.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_Entete.h"

#include <cstddef>

TLX_CLASS_IMPL(TNetBulletin)
TLX_CLASS_IMPL(TNetBulletinAvant22_0_0)
TLX_CLASS_IMPL(TNetBulletinAvant21_0_0)
TLX_CLASS_IMPL(TNetBulletinVRTAvantBrivel)
TLX_CLASS_IMPL(TNetBulletinVRTAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxBulletin)
TLX_CLASS_IMPL(TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22)
TLX_CLASS_IMPL(TNetMaquetteReleve)
TLX_CLASS_IMPL(TNetMaquetteReleveVrtAvant22_0_0_)
TLX_CLASS_IMPL(TNetMaquetteReleveVrtAvant21_0_0_)
TLX_CLASS_IMPL(TNetMaquetteReleveVRTAvantBrivel)
TLX_CLASS_IMPL(TNetMaquetteReleveAvant12_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMaquetteReleve)

namespace {

// A field copied by name between a layout and the row: as it is, or the text of a short
// string, or element by element.
template <class D, class S>
void CopierChampBulletin(D& ADestination, const S& ASource) {
    ADestination = ASource;
}
template <uint16_t N>
void CopierChampBulletin(String& ADestination, const TypeChaineCourte<N>& ASource) {
    ADestination = TexteStocke(ASource);
}
inline void CopierChampBulletin(TypeIntituleBulletin& ADestination, const TypeNetIntituleBulletinVRTAvantBrivel& ASource) {
    ADestination.IntituleBulletin = TexteStocke(ASource.IntituleBulletin);
    ADestination.Affiche = ASource.Affiche;
}
template <class D, class S, size_t N>
void CopierChampBulletin(D (&ADestination)[N], const S (&ASource)[N]) {
    for (size_t i = 0; i < N; ++i) CopierChampBulletin(ADestination[i], ASource[i]);
}
template <EnumDeclaree E, class D, class S, size_t N>
void CopierChampBulletin(TTableauIndexe<E, D>& ADestination, const S (&ASource)[N]) {
    static_assert(TTableauIndexe<E, D>::Taille == N);
    for (size_t i = 0; i < N; ++i) CopierChampBulletin(ADestination.Elements[i], ASource[i]);
}

#define TLX_COPIER_CHAMP_(Champ) CopierChampBulletin(ADestination.Champ, ASource.Champ);

// The fields every layout of report cards holds and the row keeps.
#define TLX_BULLETIN_COMMUNS_(X)                                                                              \
    X(Nom) X(Titre) X(AfficherEnTete) X(NomEntete) X(AfficherNaissance) X(Afficher2ndPrenom)                   \
    X(AfficherNoNational) X(AfficherPhotoEleve) X(AfficherRegime) X(AfficherRedoublant)                       \
    X(AfficherEtabPrecedent) X(AfficherEffectif) X(AfficherMEF) X(AfficherProfPrincipal)                      \
    X(AfficherDateConseil) X(AfficherDestinataire) X(DestinataireNomPlusPrenom)                               \
    X(DestinataireFormatEnveloppe) X(AfficherDateDuJour) X(AfficherMention) X(TexteMention)                   \
    X(AjoutMentionNoDePage) X(AfficherVolumeHoraire) X(AfficherCoefficient) X(AfficherNombreDevoirs)          \
    X(AfficherMoyenneEleve) X(GriserLaColonne) X(AfficherMoyenneEleveEnGras) X(AfficherNbPointsEleve)         \
    X(AfficherMoyenneClasse) X(AfficherMoyenneInfSup) X(AfficherRappelMoyenne) X(AfficherMoyenneAnnuelle)     \
    X(AfficherClassementEleve) X(EvolutionEleve) X(AfficherMoyenneGenerale) X(Appreciations)                  \
    X(NombreAppreciations) X(AfficherMoyenneSupInf_Classe) X(AfficherRepartitionMoyenne_Classe)               \
    X(AfficherAbsences_Pied) X(AfficherCadreAdresse) X(AfficherAbsencesInjustifiees_Pied)                     \
    X(AfficherRetards_Pied) X(AfficherHCoursManquees_Pied) X(ParamAffPunitions) X(ParamAffSanctions)          \
    X(OrientationVisible) X(AppreciationsGenerales) X(NombreAppreciationsGenerales) X(ASSR) X(B2I) X(AFPS)    \
    X(AffichageCompetence) X(AfficherResponsable) X(NomSignataire) X(AfficherSignature)                       \
    X(AffichageAbsenceBulletinClasse) X(OrientationPortrait)
// Came in 21.
#define TLX_BULLETIN_21_(X)                                                                                   \
    X(AfficherItemsValides) X(AfficherEvaluations) X(AfficherECTS) X(AfficherOrientationComplete)             \
    X(AfficherNombreAbsenceInternat) X(AfficherNombreAbsenceDemiPension) X(AfficherCachetEtablissement)       \
    X(AfficherNomCoSignataire) X(NomCoSignataire) X(AfficherCoSignature)
// Came in 22.
#define TLX_BULLETIN_22_(X)                                                                                   \
    X(AfficherVilleEtabPrecedent) X(AppreciationProfPrincipal) X(AfficherInfosGeneralesStages)                \
    X(AfficherEntrepriseStage) X(AfficherAppreciationsProfReferents) X(AfficherAppreciationsMDS)

template <class S>
void CopierBulletinCommun(const S& ASource, TypeBulletin& ADestination) {
    TLX_BULLETIN_COMMUNS_(TLX_COPIER_CHAMP_)
}
template <class S>
void CopierBulletin21(const S& ASource, TypeBulletin& ADestination) {
    TLX_BULLETIN_21_(TLX_COPIER_CHAMP_)
}

// The eight footer blocks of a layout before 22 go to the first eight places; the ninth waits
// for the converter.
template <class B>
void CopierBlocsAvant22(const B (&ABlocs)[8], TypeParamEsthetiqueBulletin& ADestination) {
    for (size_t i = 0; i < 8; ++i) {
        ADestination.Elements[i].AvecCadre = ABlocs[i].AvecCadre;
        ADestination.Elements[i].CouleurFond = ABlocs[i].CouleurFond;
    }
}

// The main teacher's general comment that layouts before 22 lacked: shown, with its title.
TypeIntituleBulletin AppreciationProfPrincipalParDefaut() {
    return TypeIntituleBulletin{u"Appréciation générale du professeur principal", true};
}

TypeOrigineCreationBulletin OrigineBulletinDuNom(const String& ANom) {
    return LibellesEgaux(ANom, u"Standard") ? OCB_Pre_Standard : OCB_Utilisateur;
}

TXiEntete* EntetesDe(TNetXi* ANet) {
    return TableDeBase<TXiEntete>(ANet);
}

// The principal header of the base: the one recorded, else the one of that origin.
uint32_t EntetePrincipal(TNetXi* ANet) {
    TXiEntete* entetes = EntetesDe(ANet);
    if (!entetes) return 0;
    if (const uint32_t numero = entetes->NumeroEntetePrincipal()) return numero;
    return ChercherParOrigine(entetes->IndexOrigine, OCE_Pre_Principal);
}

} // namespace

// Report-card layouts ------------------------------------------------------------------------

void TNetBulletin::StockeVersArticle(const TypeNetBulletin& ASource, TypeBulletin& ADestination, uint8_t,
                                     ComPtr<IResultat>& AErreur) {
    ADestination.Ident = ASource.Ident;
    ADestination.OrigineCreation = ASource.OrigineCreation;
    CopierBulletinCommun(ASource, ADestination);
    CopierBulletin21(ASource, ADestination);
    TLX_BULLETIN_22_(TLX_COPIER_CHAMP_)
    ADestination.EsthetiqueBulletin = ASource.EsthetiqueBulletin;
    ADestination.NumeroEntete = LireReference(Net(), EntetesDe(Net()), ASource.IdentEntete, true, AErreur);
}

void TNetBulletin::ArticleVersStocke(const TypeBulletin& ASource, TypeNetBulletin& ADestination, uint8_t, uint32_t,
                                     ComPtr<IResultat>& AErreur) {
    ADestination.Ident = ASource.Ident;
    ADestination.OrigineCreation = ASource.OrigineCreation;
    TLX_BULLETIN_COMMUNS_(TLX_COPIER_CHAMP_)
    TLX_BULLETIN_21_(TLX_COPIER_CHAMP_)
    TLX_BULLETIN_22_(TLX_COPIER_CHAMP_)
    ADestination.EsthetiqueBulletin = ASource.EsthetiqueBulletin;
    ADestination.IdentEntete = EcrireReference(Net(), EntetesDe(Net()), ASource.NumeroEntete, true, AErreur);
}

void TNetBulletinAvant22_0_0::StockeVersArticle(const TypeNetBulletinAvant22_0_0& ASource,
                                                TypeBulletin& ADestination, uint8_t, ComPtr<IResultat>& AErreur) {
    ADestination.Ident = ASource.Ident;
    ADestination.OrigineCreation = ASource.OrigineCreation;
    CopierBulletinCommun(ASource, ADestination);
    CopierBulletin21(ASource, ADestination);
    CopierBlocsAvant22(ASource.EsthetiqueBulletin, ADestination.EsthetiqueBulletin);
    ADestination.AppreciationProfPrincipal = AppreciationProfPrincipalParDefaut();
    ADestination.NumeroEntete = LireReference(Net(), EntetesDe(Net()), ASource.IdentEntete, false, AErreur);
}

void TNetBulletinAvant21_0_0::StockeVersArticle(const TypeNetBulletinAvant21_0_0& ASource,
                                                TypeBulletin& ADestination, uint8_t, ComPtr<IResultat>&) {
    ADestination.Ident = ASource.Ident;
    CopierBulletinCommun(ASource, ADestination);
    ADestination.OrigineCreation = OrigineBulletinDuNom(ADestination.Nom);
    CopierBlocsAvant22(ASource.EsthetiqueBulletin, ADestination.EsthetiqueBulletin);
    ADestination.AppreciationProfPrincipal = AppreciationProfPrincipalParDefaut();
    ADestination.NumeroEntete = EntetePrincipal(Net());
}

void TNetBulletinVRTAvantBrivel::StockeVersArticle(const TypeNetBulletinVrtAvantBrivel& ASource,
                                                   TypeBulletin& ADestination, uint8_t, ComPtr<IResultat>&) {
    ADestination.Ident = ASource.Ident;
    CopierBulletinCommun(ASource, ADestination);
    ADestination.OrigineCreation = OrigineBulletinDuNom(ADestination.Nom);
    CopierBlocsAvant22(ASource.EsthetiqueBulletin, ADestination.EsthetiqueBulletin);
    ADestination.AppreciationProfPrincipal = AppreciationProfPrincipalParDefaut();
}

void TNetBulletinVRTAvant12_0_0::StockeVersArticle(const TypeNetBulletinVRTAvant12_0_0& ASource,
                                                   TypeBulletin& ADestination, uint8_t, ComPtr<IResultat>&) {
    ADestination.Ident = ASource.Ident;
    CopierBulletinCommun(ASource, ADestination);
    ADestination.OrigineCreation = OrigineBulletinDuNom(ADestination.Nom);
    // The personalised competences had no pillar of their own yet.
    ADestination.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = false;
    CopierBlocsAvant22(ASource.EsthetiqueBulletin, ADestination.EsthetiqueBulletin);
    ADestination.AppreciationProfPrincipal = AppreciationProfPrincipalParDefaut();
}

void TGestionnaireArticlesInitiauxBulletin::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiBulletin>() : nullptr;
    if (!table) return;
    uint32_t numero = 0;
    try {
        numero = table->TrouverOuCreerBulletinStandard(ARechercheSeule);
    } catch (const Exception&) {
        numero = 0;
    }
    ArticleInitialTraite(ARechercheSeule, numero);
}

void TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22::DeplacerBlocs(TypeParamEsthetiqueBulletin& ABlocs) {
    ABlocs[BPB_BulletinDeClasse] = ABlocs[BPB_Signataire];
    ABlocs[BPB_Signataire] = ABlocs[BPB_Stages];
    ABlocs[BPB_Stages] = ABlocs[BPB_Commentaire];
}

void TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* bulletins = FBaseXi ? FBaseXi->GetTableDeClasse<TXiBulletin>() : nullptr;
    if (!bulletins) return;
    std::vector<uint32_t> numeros = bulletins->TousLesNumeros();
    for (uint32_t numero : numeros) {
        TypeBulletin ligne;
        if (!bulletins->TryLireArticle(numero, ligne)) continue;
        DeplacerBlocs(ligne.EsthetiqueBulletin);
        try {
            bulletins->ModifierArticleSansControle(numero, ligne);
        } catch (const Exception&) {
        }
    }
}

TNetXi* TInstanciateurBulletin::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetBulletin::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetBulletinVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetBulletinVRTAvantBrivel::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetBulletinAvant21_0_0::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetBulletinAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiBulletin>(), u"BULLETIN",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiBulletin>(),
                                         new TGestionnaireArticlesInitiauxBulletin(ANetBase->BaseXi()));
    if (net && base.Avant({22}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22::Nom,
                                               new TConvertisseurTypeBlocsPiedDeBulletinBRVAvant22(ANetBase->BaseXi()));
    return net;
}

// Mark-sheet templates -----------------------------------------------------------------------

namespace {

// The fields every layout of templates holds and the row keeps.
#define TLX_MAQUETTE_COMMUNS_(X)                                                                              \
    X(Libelle) X(TitreReleve) X(AfficherEnteteEtablissement) X(NomEntete) X(AfficherNaissance)                 \
    X(AfficherRegime) X(AfficherEtabPrecedent) X(AfficherPhotoEleve) X(AfficherNoNational)                    \
    X(AfficherRedoublant) X(AfficherEffectif) X(AfficherMEF) X(AfficherDate) X(AfficherProfPrincipal)         \
    X(AfficherConseilDeClasse) X(AfficherDestinataire) X(DestinataireFormatEnveloppe)                         \
    X(DestinataireNomPlusPrenom) X(Afficher2ndPrenom) X(AfficherMention) X(TexteMention)                      \
    X(AjoutMentionNoDePage) X(AfficherCommentaire) X(AfficherCoefficients) X(AfficherDateDevoir)              \
    X(AfficherMoyenneDevoirs) X(AfficheMoyennesInfEtSup) X(AfficheMoyennesAnneeEtPeriode)                     \
    X(AfficherAppreciations) X(AfficherAppreciationParSousService) X(AfficherAbsence)                         \
    X(AfficherHCoursManquees) X(AfficherAbsenceInjustifiees) X(AfficherRetard) X(AfficherPunition)            \
    X(AfficherSanction) X(AfficherAppreciationPiedDeReleve) X(AppliquerOrdreMatiereBulletin)                  \
    X(AfficherSignature) X(OrientationPortrait)
// Kept from the layouts of 22 on only.
#define TLX_MAQUETTE_SIGNATAIRE_(X)                                                                           \
    X(AfficherCadreAdresse) X(AfficherMoyenneGenerale) X(AfficherMoyenneClasse) X(AfficherClassement)         \
    X(AfficherNomSignataire) X(NomSignataire)
// Came in 21.
#define TLX_MAQUETTE_21_(X)                                                                                   \
    X(AfficherNombreAbsence) X(AfficherNombreAbsenceInternat) X(AfficherNombreAbsenceDemiPension)             \
    X(AfficherCachetEtablissement) X(AfficherNomCoSignataire) X(NomCoSignataire) X(AfficherCoSignature)       \
    X(AfficherCompetences) X(AfficherItemsValides) X(AfficherEvaluations)
// Came in 22.
#define TLX_MAQUETTE_22_(X) X(TitreDevoirBareme) X(AfficherVilleEtabPrecedent)

template <class S>
void CopierMaquetteCommune(const S& ASource, TypeMaquetteReleve& ADestination) {
    ADestination.Ident = ASource.Ident;
    TLX_MAQUETTE_COMMUNS_(TLX_COPIER_CHAMP_)
    ADestination.OrigineCreation = TXiMaquetteReleve::EstNomStandard(ADestination.Libelle)
                                       ? TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard
                                       : TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
}

TXiEntete* EntetesDeMaquette(TNetXi* ANet) {
    return TableDeBase<TXiEntete>(ANet);
}

} // namespace

void TNetMaquetteReleve::StockeVersArticle(const TypeNetMaquetteReleve& ASource, TypeMaquetteReleve& ADestination,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    ADestination.Ident = ASource.Ident;
    ADestination.OrigineCreation = ASource.OrigineCreation;
    TLX_MAQUETTE_COMMUNS_(TLX_COPIER_CHAMP_)
    TLX_MAQUETTE_SIGNATAIRE_(TLX_COPIER_CHAMP_)
    TLX_MAQUETTE_21_(TLX_COPIER_CHAMP_)
    TLX_MAQUETTE_22_(TLX_COPIER_CHAMP_)
    ADestination.EsthetiqueReleve = ASource.EsthetiqueReleve;
    ADestination.NumeroEntete = LireReference(Net(), EntetesDeMaquette(Net()), ASource.IdentEntete, true, AErreur);
}

void TNetMaquetteReleve::ArticleVersStocke(const TypeMaquetteReleve& ASource, TypeNetMaquetteReleve& ADestination,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    ADestination.Ident = ASource.Ident;
    ADestination.OrigineCreation = ASource.OrigineCreation;
    TLX_MAQUETTE_COMMUNS_(TLX_COPIER_CHAMP_)
    TLX_MAQUETTE_SIGNATAIRE_(TLX_COPIER_CHAMP_)
    TLX_MAQUETTE_21_(TLX_COPIER_CHAMP_)
    TLX_MAQUETTE_22_(TLX_COPIER_CHAMP_)
    ADestination.EsthetiqueReleve = ASource.EsthetiqueReleve;
    ADestination.IdentEntete = EcrireReference(Net(), EntetesDeMaquette(Net()), ASource.NumeroEntete, true, AErreur);
}

void TNetMaquetteReleveVrtAvant22_0_0_::StockeVersArticle(const TypeNetMaquetteReleveVrtAvant22_0_0& ASource,
                                                          TypeMaquetteReleve& ADestination, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    CopierMaquetteCommune(ASource, ADestination);
    TLX_MAQUETTE_SIGNATAIRE_(TLX_COPIER_CHAMP_)
    TLX_MAQUETTE_21_(TLX_COPIER_CHAMP_)
    ADestination.EsthetiqueReleve = ASource.EsthetiqueReleve;
    ADestination.NumeroEntete = LireReference(Net(), EntetesDeMaquette(Net()), ASource.IdentEntete, true, AErreur);
}

void TNetMaquetteReleveVrtAvant21_0_0_::StockeVersArticle(const TypeNetMaquetteReleveVrtAvant21_0_0& ASource,
                                                          TypeMaquetteReleve& ADestination, uint8_t,
                                                          ComPtr<IResultat>&) {
    CopierMaquetteCommune(ASource, ADestination);
    ADestination.EsthetiqueReleve = ASource.EsthetiqueReleve;
}

void TNetMaquetteReleveVRTAvantBrivel::StockeVersArticle(const TypeNetMaquetteReleveVRTAvantBrivel& ASource,
                                                         TypeMaquetteReleve& ADestination, uint8_t,
                                                         ComPtr<IResultat>&) {
    CopierMaquetteCommune(ASource, ADestination);
    ADestination.EsthetiqueReleve = ASource.EsthetiqueReleve;
}

void TNetMaquetteReleveAvant12_0_0::StockeVersArticle(const TypeNetMaquetteReleveAvant12_0_0& ASource,
                                                      TypeMaquetteReleve& ADestination, uint8_t, ComPtr<IResultat>&) {
    CopierMaquetteCommune(ASource, ADestination);
    for (size_t i = 0; i < 2; ++i) {
        ADestination.EsthetiqueReleve.Elements[i].AvecCadre = ASource.EsthetiqueReleve[i].AvecCadre;
        ADestination.EsthetiqueReleve.Elements[i].CouleurFond = ASource.EsthetiqueReleve[i].CouleurFond;
    }
}

#undef TLX_COPIER_CHAMP_

void TGestionnaireArticlesInitiauxMaquetteReleve::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMaquetteReleve>() : nullptr;
    if (!table) return;
    uint32_t numero = 0;
    try {
        numero = table->TrouverOuCreerMaquetteStandard(ARechercheSeule);
        // Only looking, the template named "Standard" still becomes the standard one.
        TypeMaquetteReleve ligne;
        if (ARechercheSeule && numero != 0 && table->TryLireArticle(numero, ligne) &&
            ligne.OrigineCreation != TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard) {
            ligne.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard;
            table->ModifierArticleSansControle(numero, ligne);
        }
    } catch (const Exception&) {
        numero = 0;
    }
    ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurMaquetteReleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetMaquetteReleve::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetMaquetteReleveAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetMaquetteReleveVRTAvantBrivel::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetMaquetteReleveVrtAvant21_0_0_::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetMaquetteReleveVrtAvant22_0_0_::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMaquetteReleve>(), u"MAQUETTERELEVE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMaquetteReleve>(),
                                         new TGestionnaireArticlesInitiauxMaquetteReleve(ANetBase->BaseXi()));
    return net;
}
