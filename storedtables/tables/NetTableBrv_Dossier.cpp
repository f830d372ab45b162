#include "storedtables/tables/NetTableBrv_Dossier.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"

TLX_CLASS_IMPL(TNetDossier)
TLX_CLASS_IMPL(TNetDossierVRTAvantBrivel)
TLX_CLASS_IMPL(TNetDossierVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetObjetDossier)
TLX_CLASS_IMPL(TNetObjetDossierVRTAvant22_0_0)
TLX_CLASS_IMPL(TNetObjetDossierVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetLieuDossier)
TLX_CLASS_IMPL(TNetLieuDossierVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetActeurDossier)
TLX_CLASS_IMPL(TNetActeurDossierVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetElementDossier)
TLX_CLASS_IMPL(TNetElementDossierVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxObjetDossier)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxLieuDossier)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxActeurDossier)
TLX_CLASS_IMPL(TConvertisseurTypeGenreCategoriePourDossierBRVAvant22)

uint8_t CategorieDossierDepuisAvant22(uint8_t AAncienne) {
    // Absenteeism came in second place.
    return AAncienne == 0 || AAncienne > 5 ? AAncienne : uint8_t(AAncienne + 1);
}

namespace {

constexpr const char16_t* SAgentVrtEnPersonnelDossier = u"AgentVrtEnPersonnel";

TBaseXiBrv* BaseDossier(TNetXi* ANet) {
    return BaseXiBrvDe(ANet->BaseXi());
}

template <class T>
TXiClientServeur_* TableDossier(TBaseXiBrv* B, T* (TBaseXiBrv::*AAcces)() const) {
    return B ? static_cast<TXiClientServeur_*>((B->*AAcces)()) : nullptr;
}

TXiClientServeur_* TableElement(TBaseXiBrv* B, TypeGenreElementDossier AGenre) {
    if (!B) return nullptr;
    switch (AGenre) {
    case GE_Absence:
        return B->XiAbsenceEleve();
    case GE_Retard:
        return B->XiRetard();
    case GE_Dispense:
        return B->XiDispense();
    case GE_Punition:
        return B->XiPunition();
    case GE_Sanction:
        return B->XiSanction();
    case GE_Communication:
        return B->XiCommunication();
    case GE_ConvocationVS:
        return B->XiConvocationVieScolaire();
    default:
        return nullptr;
    }
}

TConvertisseurEleveHistorique* SeparateurEleves(TNetXi* ANet) {
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    return dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                              dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                        : nullptr;
}

// The fields of a file every layout holds; the staff member given as its stored ident.
template <class S>
void DossierVersArticle(TNetXi* ANet, const S& AStocke, uint32_t AIdentPersonnel, TypeDossier& AArticle,
                        bool ANouveau, ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* B = BaseDossier(ANet);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve =
        LireReference(ANet, TableDossier(B, &TBaseXiBrv::XiEleve), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroObjetDossier = LireReference(ANet, TableDossier(B, &TBaseXiBrv::XiObjetDossier),
                                                AStocke.IdentObjetDossier, true, AErreur);
    AArticle.NumeroPersonnel =
        LireReference(ANet, TableDossier(B, &TBaseXiBrv::XiPersonnel), AIdentPersonnel, false, AErreur);
    AArticle.NumeroLieuDossier = LireReference(ANet, TableDossier(B, &TBaseXiBrv::XiLieuDossier),
                                               AStocke.IdentLieuDossier, false, AErreur);
    AArticle.NumeroVictime = LireReference(ANet, TableDossier(B, &TBaseXiBrv::XiActeurDossier),
                                           AStocke.IdentVictime, false, AErreur);
    AArticle.NumeroTemoin = LireReference(ANet, TableDossier(B, &TBaseXiBrv::XiActeurDossier),
                                          AStocke.IdentTemoin, false, AErreur);
    AArticle.DateDossier = AStocke.DateDossier;
    AArticle.Deploye = AStocke.Deploye;
    AArticle.PublicationWeb = AStocke.PublicationWeb;
    if (ANouveau) AArticle.EstExtrait = true;
}

// An older file of a pupil without article: dropped and noted when the pupil went to the past
// years, else kept without pupil; without error either way.
template <class S>
void DossierAncienVersArticle(TNetXi* ANet, const S& AStocke, uint32_t AIdentPersonnel, TypeDossier& AArticle,
                              uint8_t AAction, ComPtr<IResultat>& AErreur) {
    DossierVersArticle(ANet, AStocke, AIdentPersonnel, AArticle, AAction == 0, AErreur);
    // Renumbered with every other file once the whole base is read.
    AArticle.GenreCategorieDossier = TypeGenreCategorieDossier(AStocke.GenreCategorieDossier);
    AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
    if (AArticle.NumeroEleve != 0) return;
    TConvertisseurEleveHistorique* separateur = SeparateurEleves(ANet);
    if (!separateur) return;
    AErreur = nullptr;
    if (separateur->TranslaterAvecIndicateur(AStocke.IdentEleve).Indicateur) {
        separateur->AjouterDossier(AStocke.Ident);
        AbandonnerLectureArticle(AErreur);
    }
}

void ElementVersArticle(TNetXi* ANet, const TypeNetElementDossier& AStocke, TypeElementDossier& AArticle,
                        TypeGenreElementDossier AGenreMax, ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* B = BaseDossier(ANet);
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroDossier =
        LireReference(ANet, TableDossier(B, &TBaseXiBrv::XiDossier), AStocke.IdentDossier, true, AErreur);
    AArticle.GenreElement = AStocke.GenreElement;
    AArticle.PublicationWeb = AStocke.PublicationWeb;
    if (uint8_t(AStocke.GenreElement) <= uint8_t(AGenreMax))
        AArticle.NumeroElement =
            LireReference(ANet, TableElement(B, AStocke.GenreElement), AStocke.IdentElement, true, AErreur);
    else
        AArticle.NumeroElement = 0;
}

// Older texts are compared without their leading and trailing blanks and control characters.
int32_t RangTexte(const String& ATexte, std::initializer_list<StringView> ATextes) {
    size_t debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut] <= 32) ++debut;
    while (fin > debut && ATexte[fin - 1] <= 32) --fin;
    return RangLibelle(StringView(ATexte).substr(debut, fin - debut), ATextes);
}

TypeOrigineCreationObjetDossier OrigineObjetAncien(TypeGenreCategorieDossier ACategorie,
                                                   const String& ALibelle) {
    int32_t rang = -1;
    switch (ACategorie) {
    case CD_Comportement:
        rang = RangTexte(ALibelle,
                         {u"Violence physique", u"Insulte", u"Dégradation", u"Incivisme", u"Dissipation"});
        return rang < 0 ? OCOD_Utilisateur : TypeOrigineCreationObjetDossier(15 + rang);
    case CD_Sante:
        rang = RangTexte(ALibelle, {u"Accident", u"Longue maladie", u"Hospitalisation"});
        return rang < 0 ? OCOD_Utilisateur : TypeOrigineCreationObjetDossier(12 + rang);
    case CD_Social:
        rang = RangTexte(ALibelle, {u"Accident d'un parent", u"Décès dans la fratrie", u"Décès d'un parent",
                                    u"Déménagement", u"Divorce/Séparation", u"Maladie d'un parent"});
        return rang < 0 ? OCOD_Utilisateur : TypeOrigineCreationObjetDossier(6 + rang);
    case CD_Stage:
        rang = RangTexte(ALibelle, {u"Courrier envoyé", u"Envoi courrier", u"Envoi fax", u"Visite entreprise",
                                    u"Appel téléphonique", u"Autres"});
        if (rang < 0) return OCOD_Utilisateur;
        return rang <= 1 ? OCOD_Pre_Stage_EnvoieCourrier : TypeOrigineCreationObjetDossier(rang);
    default:
        return OCOD_Utilisateur;
    }
}

TypeOrigineCreationLieuDossier OrigineLieuAncien(TypeGenreLieuDossier AGenre, const String& ANom) {
    if (AGenre == LD_VieScolaire) {
        const int32_t rang = RangTexte(ANom, {u"L'établissement", u"Cours de récréation", u"Salle de classe",
                                              u"Gymnase", u"Salle de retenue", u"Maison"});
        return rang < 0 ? OCLD_Utilisateur : TypeOrigineCreationLieuDossier(1 + rang);
    }
    if (AGenre == LD_Stage) {
        const int32_t rang = RangTexte(ANom, {u"En entreprise", u"L'entreprise", u"Au collège", u"Au lycée"});
        if (rang < 0) return OCLD_Utilisateur;
        return rang <= 1 ? OCLD_Expl_Stage_Entreprise : TypeOrigineCreationLieuDossier(5 + rang);
    }
    return OCLD_Utilisateur;
}

} // namespace

// Files

void TNetDossier::StockeVersArticle(const TypeNetDossier& AStocke, TypeDossier& AArticle, uint8_t AAction,
                                    ComPtr<IResultat>& AErreur) {
    DossierVersArticle(Net(), AStocke, AStocke.IdentPersonnel, AArticle, AAction == 0, AErreur);
    AArticle.GenreCategorieDossier = AStocke.GenreCategorieDossier;
    AArticle.NumeroProfesseur =
        LireReference(Net(), TableDossier(BaseDossier(Net()), &TBaseXiBrv::XiProfesseur),
                      AStocke.IdentProfesseur, false, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
}

void TNetDossier::ArticleVersStocke(const TypeDossier& AArticle, TypeNetDossier& AStocke, uint8_t, uint32_t,
                                    ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* B = BaseDossier(Net());
    AStocke = TypeNetDossier{};
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreCategorieDossier = AArticle.GenreCategorieDossier;
    AStocke.IdentEleve =
        EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiEleve), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentObjetDossier = EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiObjetDossier),
                                                AArticle.NumeroObjetDossier, true, AErreur);
    AStocke.IdentPersonnel = EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiPersonnel),
                                             AArticle.NumeroPersonnel, false, AErreur);
    AStocke.IdentProfesseur = EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiProfesseur),
                                              AArticle.NumeroProfesseur, false, AErreur);
    AStocke.IdentLieuDossier = EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiLieuDossier),
                                               AArticle.NumeroLieuDossier, false, AErreur);
    AStocke.IdentVictime = EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiActeurDossier),
                                           AArticle.NumeroVictime, false, AErreur);
    AStocke.IdentTemoin = EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiActeurDossier),
                                          AArticle.NumeroTemoin, false, AErreur);
    AStocke.DateDossier = AArticle.DateDossier;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.Deploye = AArticle.Deploye;
    AStocke.PublicationWeb = AArticle.PublicationWeb;
}

void TNetDossierVRTAvantBrivel::StockeVersArticle(const TypeNetDossierVRTAvantBrivel& AStocke,
                                                  TypeDossier& AArticle, uint8_t AAction,
                                                  ComPtr<IResultat>& AErreur) {
    DossierAncienVersArticle(Net(), AStocke, AStocke.IdentPersonnel, AArticle, AAction, AErreur);
}

void TNetDossierVRTAvant12_0_0::StockeVersArticle(const TypeNetDossierVRTAvant12_0_0& AStocke,
                                                  TypeDossier& AArticle, uint8_t AAction,
                                                  ComPtr<IResultat>& AErreur) {
    DossierAncienVersArticle(Net(), AStocke,
                             TranslaterLecture(Net(), SAgentVrtEnPersonnelDossier, AStocke.IdentAgent),
                             AArticle, AAction, AErreur);
}

void TConvertisseurTypeGenreCategoriePourDossierBRVAvant22::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* dossiers = FBaseXi ? FBaseXi->GetTableDeClasse<TXiDossier>() : nullptr;
    if (!dossiers) return;
    std::vector<uint32_t> numeros = dossiers->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : numeros) {
        TypeDossier dossier;
        if (!dossiers->TryLireArticle(numero, dossier)) continue;
        dossier.GenreCategorieDossier =
            TypeGenreCategorieDossier(CategorieDossierDepuisAvant22(uint8_t(dossier.GenreCategorieDossier)));
        try {
            dossiers->ModifierArticle(numero, dossier);
        } catch (const Exception&) {
            // A refused rewrite leaves that file as read.
        }
    }
}

// Objects, places, actors

void TNetObjetDossier::StockeVersArticle(const TypeNetObjetDossier& AStocke, TypeObjetDossier& AArticle,
                                         uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationObjetDossier(uint8_t(AStocke.OrigineCreation));
    AArticle.GenreCategorieDossier = TypeGenreCategorieDossier(uint8_t(AStocke.GenreCategorieDossier));
    AArticle.Libelle = AStocke.Libelle;
    AArticle.DossierObligatoire = AStocke.DossierObligatoire;
    AArticle.Couleur = AStocke.Couleur;
}

void TNetObjetDossier::ArticleVersStocke(const TypeObjetDossier& AArticle, TypeNetObjetDossier& AStocke,
                                         uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident,   uint32_t(AArticle.OrigineCreation), uint32_t(AArticle.GenreCategorieDossier),
               AArticle.Libelle, AArticle.DossierObligatoire,        AArticle.Couleur};
}

void TNetObjetDossierVRTAvant22_0_0::StockeVersArticle(const TypeNetObjetDossierVRTAvant22_0_0& AStocke,
                                                       TypeObjetDossier& AArticle, uint8_t,
                                                       ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = TypeOrigineCreationObjetDossier(uint8_t(AStocke.OrigineCreation));
    const uint8_t ancienne = uint8_t(AStocke.GenreCategorieDossier);
    AArticle.GenreCategorieDossier =
        TypeGenreCategorieDossier(ancienne > 5 ? uint8_t(CD_Aucun) : CategorieDossierDepuisAvant22(ancienne));
    AArticle.Libelle = AStocke.Libelle;
    AArticle.DossierObligatoire = AStocke.DossierObligatoire;
    AArticle.Couleur = AStocke.Couleur;
}

void TNetObjetDossierVRTAvant12_0_0::StockeVersArticle(const TypeNetObjetDossierVRTAvant12_0_0& AStocke,
                                                       TypeObjetDossier& AArticle, uint8_t,
                                                       ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreCategorieDossier = TypeGenreCategorieDossier(
        AStocke.GenreCategorieDossier > 5 ? uint8_t(CD_Aucun)
                                          : CategorieDossierDepuisAvant22(AStocke.GenreCategorieDossier));
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.DossierObligatoire = AStocke.DossierObligatoire;
    AArticle.Couleur = AStocke.Couleur;
    AArticle.OrigineCreation = OrigineObjetAncien(AArticle.GenreCategorieDossier, AArticle.Libelle);
}

void TNetLieuDossier::StockeVersArticle(const TypeNetLieuDossier& AStocke, TypeLieuDossier& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, TypeOrigineCreationLieuDossier(uint8_t(AStocke.OrigineCreation)),
                TypeGenreLieuDossier(uint8_t(AStocke.GenreLieu)), AStocke.Nom};
}

void TNetLieuDossier::ArticleVersStocke(const TypeLieuDossier& AArticle, TypeNetLieuDossier& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, uint32_t(AArticle.OrigineCreation), uint32_t(AArticle.GenreLieu),
               AArticle.Nom};
}

void TNetLieuDossierVRTAvant12_0_0::StockeVersArticle(const TypeNetLieuDossierVRTAvant12_0_0& AStocke,
                                                      TypeLieuDossier& AArticle, uint8_t,
                                                      ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreLieu = AStocke.GenreLieu;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.OrigineCreation = OrigineLieuAncien(AArticle.GenreLieu, AArticle.Nom);
}

void TNetActeurDossier::StockeVersArticle(const TypeNetActeurDossier& AStocke, TypeActeurDossier& AArticle,
                                          uint8_t, ComPtr<IResultat>&) {
    AArticle = {AStocke.Ident, TypeOrigineCreationActeurDossier(uint8_t(AStocke.OrigineCreation)),
                AStocke.Nom};
}

void TNetActeurDossier::ArticleVersStocke(const TypeActeurDossier& AArticle, TypeNetActeurDossier& AStocke,
                                          uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = {AArticle.Ident, uint32_t(AArticle.OrigineCreation), AArticle.Nom};
}

void TNetActeurDossierVRTAvant12_0_0::StockeVersArticle(const TypeNetActeurDossierVRTAvant12_0_0& AStocke,
                                                        TypeActeurDossier& AArticle, uint8_t,
                                                        ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    const int32_t rang = RangTexte(AArticle.Nom, {u"L'élève", u"Un professeur", u"Un autre élève"});
    AArticle.OrigineCreation = rang < 0 ? OCAD_Utilisateur : TypeOrigineCreationActeurDossier(1 + rang);
}

// Elements

void TNetElementDossier::StockeVersArticle(const TypeNetElementDossier& AStocke, TypeElementDossier& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    ElementVersArticle(Net(), AStocke, AArticle, GE_ConvocationVS, AErreur);
}

void TNetElementDossier::ArticleVersStocke(const TypeElementDossier& AArticle, TypeNetElementDossier& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    TBaseXiBrv* B = BaseDossier(Net());
    AStocke = TypeNetElementDossier{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentDossier =
        EcrireReference(Net(), TableDossier(B, &TBaseXiBrv::XiDossier), AArticle.NumeroDossier, true, AErreur);
    AStocke.GenreElement = AArticle.GenreElement;
    if (uint8_t(AArticle.GenreElement) <= uint8_t(GE_ConvocationVS))
        AStocke.IdentElement = EcrireReference(Net(), TableElement(B, AArticle.GenreElement),
                                               AArticle.NumeroElement, true, AErreur);
    AStocke.PublicationWeb = AArticle.PublicationWeb;
}

void TNetElementDossierVRTAvantBrivel::StockeVersArticle(const TypeNetElementDossierVRTAvantBrivel& AStocke,
                                                         TypeElementDossier& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    ElementVersArticle(Net(), AStocke, AArticle, GE_Communication, AErreur);
    const bool sansDossier = AArticle.NumeroDossier == 0;
    const bool sansElement = AArticle.NumeroElement == 0;
    if (!sansDossier && !sansElement) return;
    AErreur = nullptr;
    TConvertisseurEleveHistorique* separateur = SeparateurEleves(Net());
    if (!separateur) return;
    if ((sansDossier && separateur->ContientDossier(AStocke.IdentDossier)) ||
        (sansElement && AStocke.GenreElement == GE_Sanction &&
         separateur->ContientSanction(AStocke.IdentElement)) ||
        (sansElement && AStocke.GenreElement == GE_Communication &&
         separateur->ContientCommunication(AStocke.IdentElement)))
        AbandonnerLectureArticle(AErreur);
}

// Predefined rows

namespace {

struct TypeObjetPredefini {
    TypeOrigineCreationObjetDossier Origine;
    TypeGenreCategorieDossier Categorie;
    const char16_t* Libelle;
    TColor Couleur;
    bool Obligatoire;
};

const TypeObjetPredefini cObjetsAssures[] = {
    {OCOD_Pre_Stage_EnvoieCourrier, CD_Stage, u"Envoi courrier", 0x808000, false},
    {OCOD_Pre_Absenteisme_SignalementALaFamille, CD_Absenteisme, u"Signalement à la famille", 0x800080,
     false},
    {OCOD_Pre_Absenteisme_SignalementAcademique, CD_Absenteisme, u"Signalement académique", 0x800080, false},
};

const TypeObjetPredefini cObjetsExemples[] = {
    {OCOD_Expl_Social_AccidentParent, CD_Social, u"Accident d'un parent", 0xFFFFFF, false},
    {OCOD_Expl_Social_DecesFratrie, CD_Social, u"Décès dans la fratrie", 0xFFFFFF, false},
    {OCOD_Expl_Social_DecesPArent, CD_Social, u"Décès d'un parent", 0xFFFFFF, false},
    {OCOD_Expl_Social_Demenagement, CD_Social, u"Déménagement", 0xFFFFFF, false},
    {OCOD_Expl_Social_Divorce, CD_Social, u"Divorce/Séparation", 0xFFFFFF, false},
    {OCOD_Expl_Social_MaladieParent, CD_Social, u"Maladie d'un parent", 0xFFFFFF, false},
    {OCOD_Expl_Sante_Accident, CD_Sante, u"Accident", 0xFFFFFF, false},
    {OCOD_Expl_Sante_Maladie, CD_Sante, u"Longue maladie", 0xFFFFFF, false},
    {OCOD_Expl_Sante_Hospitalisation, CD_Sante, u"Hospitalisation", 0xFFFFFF, false},
    {OCOD_Expl_Comportement_ViolencePhysique, CD_Comportement, u"Violence physique", 0x0000FF, true},
    {OCOD_Expl_Comportement_Insulte, CD_Comportement, u"Insulte", 0xFF0000, true},
    {OCOD_Expl_Comportement_Degradation, CD_Comportement, u"Dégradation", 0x00FFFF, true},
    {OCOD_Expl_Comportement_Incivisme, CD_Comportement, u"Incivisme", 0x008000, false},
    {OCOD_Expl_Comportement_Dissipation, CD_Comportement, u"Dissipation", 0x808000, false},
    {OCOD_Expl_Stage_EnvoiFax, CD_Stage, u"Envoi fax", 0x808000, false},
    {OCOD_Expl_Stage_VisiteEntreprise, CD_Stage, u"Visite entreprise", 0x808000, false},
    {OCOD_Expl_Stage_AppelTel, CD_Stage, u"Appel téléphonique", 0x808000, false},
    {OCOD_Expl_Stage_Autres, CD_Stage, u"Autres", 0x808000, false},
    {OCOD_Expl_AbsencesNonJustifieesMultiples, CD_Absenteisme, u"Absences non justifiées multiples", 0x800080,
     false},
};

// The article of that origin among the predefined and example origins, or of that category and
// label; found by which.
uint32_t ChercherObjet(TXiObjetDossier& ATable, const TypeObjetPredefini& AObjet, bool& AParOrigine) {
    for (uint32_t numero : ATable) {
        TypeObjetDossier ligne;
        if (ATable.TryLireArticle(numero, ligne) && ligne.OrigineCreation == AObjet.Origine) {
            AParOrigine = true;
            return numero;
        }
    }
    AParOrigine = false;
    TypeObjetDossier cle{};
    cle.GenreCategorieDossier = AObjet.Categorie;
    cle.Libelle = AObjet.Libelle;
    return ATable.IndexCategorieLibelle ? ATable.IndexCategorieLibelle->Chercher(cle) : 0;
}

uint32_t RegulariserObjet(TXiObjetDossier& ATable, const TypeObjetPredefini& AObjet, bool ARechercheSeule,
                          bool ARenommer) {
    bool parOrigine = false;
    uint32_t numero = ChercherObjet(ATable, AObjet, parOrigine);
    if (ARechercheSeule) return numero;
    try {
        if (numero == 0) {
            TypeObjetDossier ligne;
            ATable.RemplirArticleDefaut(ligne);
            ligne.OrigineCreation = AObjet.Origine;
            ligne.Libelle = AObjet.Libelle;
            ligne.GenreCategorieDossier = AObjet.Categorie;
            ligne.Couleur = AObjet.Couleur;
            ligne.DossierObligatoire = AObjet.Obligatoire;
            numero = ATable.CreerArticle(ligne);
        } else if (!parOrigine || ARenommer) {
            TypeObjetDossier ligne;
            if (ATable.TryLireArticle(numero, ligne)) {
                ligne.Libelle = AObjet.Libelle;
                ligne.GenreCategorieDossier = AObjet.Categorie;
                ATable.ModifierArticle(numero, ligne);
            }
        }
    } catch (const Exception&) {
        // A refused row stays as it was.
    }
    return numero;
}

} // namespace

void TGestionnaireArticlesInitiauxObjetDossier::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiObjetDossier>() : nullptr;
    if (!table) return;
    for (const TypeObjetPredefini& objet : cObjetsAssures) {
        const bool envoiCourrier = objet.Origine == OCOD_Pre_Stage_EnvoieCourrier;
        const uint32_t numero =
            RegulariserObjet(*table, objet, ARechercheSeule, FRenommerEnvoiCourrier && envoiCourrier);
        ArticleInitialTraite(ARechercheSeule, numero);
        if (envoiCourrier) table->SetNumeroObjetEnvoiCourrier(numero);
    }
}

void TGestionnaireArticlesInitiauxObjetDossier::CreerSiVide(uint32_t ANombreArticlesAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiObjetDossier>() : nullptr;
    if (!table || ANombreArticlesAvant != 0) return;
    for (const TypeObjetPredefini& objet : cObjetsExemples)
        ArticleInitialTraite(false, RegulariserObjet(*table, objet, false, false));
}

void TGestionnaireArticlesInitiauxLieuDossier::CreerSiVide(uint32_t ANombreArticlesAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiLieuDossier>() : nullptr;
    if (!table || ANombreArticlesAvant != 0) return;
    const TypeLieuDossier lieux[] = {
        {0, OCLD_Expl_VieScolaire_Etablissement, LD_VieScolaire, u"L'établissement"},
        {0, OCLD_Expl_VieScolaire_CoursRecreation, LD_VieScolaire, u"Cours de récréation"},
        {0, OCLD_Expl_VieScolaire_SalleClasse, LD_VieScolaire, u"Salle de classe"},
        {0, OCLD_Expl_VieScolaire_Gymnase, LD_VieScolaire, u"Gymnase"},
        {0, OCLD_Expl_VieScolaire_SalleRetenue, LD_VieScolaire, u"Salle de retenue"},
        {0, OCLD_Expl_VieScolaire_Maison, LD_VieScolaire, u"Maison"},
        {0, OCLD_Expl_Stage_College, LD_Stage, u"Au collège"},
        {0, OCLD_Expl_Stage_Lycee, LD_Stage, u"Au lycée"},
        {0, OCLD_Expl_Stage_Entreprise, LD_Stage, u"En entreprise"},
    };
    for (const TypeLieuDossier& lieu : lieux)
        TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexGenreNom, lieu, lieu.OrigineCreation,
                                false, false);
}

void TGestionnaireArticlesInitiauxActeurDossier::CreerSiVide(uint32_t ANombreArticlesAvant) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiActeurDossier>() : nullptr;
    if (!table || ANombreArticlesAvant != 0) return;
    const TypeActeurDossier acteurs[] = {
        {0, OCAD_Expl_LEleve, u"L'élève"},
        {0, OCAD_Expl_UnProfesseur, u"Un professeur"},
        {0, OCAD_Expl_UnAutreEleve, u"Un autre élève"},
    };
    for (const TypeActeurDossier& acteur : acteurs)
        TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexNom, acteur, acteur.OrigineCreation,
                                false, false);
}

// Factories

TNetXi* TInstanciateurDossier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetDossier::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetDossierVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetDossierVRTAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiDossier>(), u"DOSSIER",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
    if (net && base.Avant({22}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(
                TConvertisseurTypeGenreCategoriePourDossierBRVAvant22::Nom,
                new TConvertisseurTypeGenreCategoriePourDossierBRVAvant22(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurObjetDossier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetObjetDossier::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetObjetDossierVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetObjetDossierVRTAvant22_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiObjetDossier>(), u"OBJETDOSSIER",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiObjetDossier>(),
        new TGestionnaireArticlesInitiauxObjetDossier(ANetBase->BaseXi(), false));
    return net;
}

TNetXi* TInstanciateurLieuDossier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetLieuDossierVRTAvant12_0_0::ClassInfo
                                    : &TNetLieuDossier::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiLieuDossier>(), u"LIEUDOSSIER",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiLieuDossier>(),
                                         new TGestionnaireArticlesInitiauxLieuDossier(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurActeurDossier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetActeurDossierVRTAvant12_0_0::ClassInfo
                                    : &TNetActeurDossier::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiActeurDossier>(), u"ACTEURDOSSIER",
                                  base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiActeurDossier>(),
                                         new TGestionnaireArticlesInitiauxActeurDossier(ANetBase->BaseXi()));
    return net;
}

TNetXi* TInstanciateurElementDossier::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetElementDossierVRTAvantBrivel::ClassInfo
                                    : &TNetElementDossier::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiElementDossier>(), u"ELEMENTDOSSIER",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
