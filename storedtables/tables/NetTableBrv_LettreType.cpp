#include "storedtables/tables/NetTableBrv_LettreType.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "data/settings/FluxSerialisable.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/rtl/Format.h"
#include "platform/FileSystem.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/EcritureFichierExterne.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

#include <filesystem>

TLX_CLASS_IMPL(TNetLettreTypeCP)
TLX_CLASS_IMPL(TNetLettreType)
TLX_CLASS_IMPL(TNetLettreTypeTlxAvant16_0_0)
TLX_CLASS_IMPL(TNetLettreTypeVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetLettreTypeBrvAvant20_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxLettreType)

namespace {

namespace fs = std::filesystem;

constexpr uint32_t GenreFichierLettres = TXiLettreType::GenreFichierLettresTypes;

TXiClientServeur_* FichiersExternesLettreType(TNetXi* ANet) {
    auto* lettres = dynamic_cast<TXiLettreTypeCP*>(ANet->Table());
    return lettres ? static_cast<TXiClientServeur_*>(lettres->FichiersExternes()) : nullptr;
}

TXiClientServeur_* EntetesLettreType(TNetXi* ANet) {
    auto* lettres = dynamic_cast<TXiLettreTypeCP*>(ANet->Table());
    return lettres ? static_cast<TXiClientServeur_*>(lettres->Entetes()) : nullptr;
}

bool LibelleEgalLettre(const String& A, const char16_t* B) {
    return AnsiCompareStr(A, B) == 0;
}

// Guardian and pupil letters are seen by the pupils' space and school life, the others by
// school life only.
uint32_t OptionsLettreSelonDestinataire(int32_t ADestinataire) {
    return ADestinataire == GIM_Responsable || ADestinataire == GIM_Eleve ? 45 : 36;
}

// The target of a letter whose recipient and category are known.
int32_t CibleDeLettre(int32_t ADestinataire, int32_t ACategorie) {
    if (ADestinataire == GIM_Responsable && ACategorie != CM_ResponsableSansEleve) return GIM_Eleve;
    if (ADestinataire == GIM_MaitreDeStage && ACategorie != CM_MaitreDeStageSansEleve) return GIM_Eleve;
    return ADestinataire;
}

// Writes the whole stream as the file's content, 0600 in folders of 0700 (the store's own modes):
// a write that fails leaves nothing that would pass for the document.
bool EcrireDocumentLettre(const String& AChemin, TStream& AFlux) {
    platform::CreatePrivateFolders(fs::path(CheminSysteme(AChemin)).parent_path().string());
    return EcrireContenuFichierExterne(AChemin, AFlux, 0600, false);
}

// The record's size and checksum from the content.
void MettreAJourDocumentLettre(TXiFichierExterne& AFichiers, uint32_t ANumero, TStream& AFlux) {
    TypeFichierExterne f;
    if (!AFichiers.TryLireArticle(ANumero, f)) return;
    f.Taille = AFlux.Size();
    f.Checksum = TXiFichierExterne::Checksum(AFlux);
    AFichiers.ModifierArticle(ANumero, f);
}

} // namespace

// The base's services -----------------------------------------------------------------------------

namespace net_lettre_type {

TypeAppelsServicesLettreType& Appels() {
    static TypeAppelsServicesLettreType appels;
    return appels;
}

// The service the base's list holds under that interface, when the call that needs it is
// installed; nil otherwise.
template <class Appel>
ComPtr<IInterface> Service(TBaseXi* ABase, const TGUID& AGuid, Appel AAppel) {
    ComPtr<IInterface> service;
    if (AAppel && ABase && ABase->ListeServices()) ABase->ListeServices()->GetService(AGuid, service);
    return service;
}

} // namespace net_lettre_type

void InstallerAppelsServicesLettreType(const TypeAppelsServicesLettreType& AAppels) {
    net_lettre_type::Appels() = AAppels;
}

// What the stored messages share ------------------------------------------------------------------

int32_t GenreIndividuMessageAvant20(int64_t AGenre) {
    switch (AGenre) {
    case 0:
    case 1:
    case 2:
    case 3:
        return int32_t(AGenre);
    case 4:
        return GIM_Personnel;
    case 5:
        return GIM_MaitreDeStage;
    case 6:
        return GIM_IPR;
    case 7:
        return GIM_RespEntreprise;
    default:
        return GIM_Professeur;
    }
}

uint32_t OptionsVisibiliteTlxAvant20(int64_t AOptions) {
    switch (AOptions) {
    case 4:
        return 2;
    case 25:
        return 12;
    case 34:
        return 20;
    case 36:
        return 32;
    case 45:
        return 36;
    case 53:
        return 41;
    case 70:
        return 52;
    default:
        return 0;
    }
}

bool BaseEcriteParProduit(TNetXiCommunProduits* ANetTable, TypeProduitVeltrane AProduit) {
    TNetBase* base = ANetTable->NetBaseProprietaire();
    return base && base->ProduitEcriture() == AProduit;
}

TXiClientServeur_* TablePersonnesMessage(TNetXi* ANetTable, int64_t AGenre) {
    switch (AGenre) {
    case GIM_Professeur:
        return TableDeBase<TXiProfesseur>(ANetTable);
    case GIM_Responsable:
        return TableDeBase<TXiResponsable>(ANetTable);
    case GIM_Eleve:
        return TableDeBase<TXiEleve>(ANetTable);
    case GIM_Personnel:
        return TableDeBase<TXiPersonnel>(ANetTable);
    case GIM_MaitreDeStage:
        return TableDeBase<TXiMaitreDeStage>(ANetTable);
    case GIM_IPR:
        return TableDeBase<TXiInspecteurPedagogique>(ANetTable);
    case GIM_RespEntreprise:
        return TableDeBase<TXiEntreprise>(ANetTable);
    default:
        return nullptr;
    }
}

namespace {

template <class T>
String NomPrenomDe(TXiClientServeur<T>* ATable, uint32_t ANumero) {
    T ligne;
    if (!ATable || ANumero == 0 || !ATable->TryLireArticle(ANumero, ligne)) return {};
    String prenom;
    if constexpr (requires { ligne.Prenom; })
        prenom = ligne.Prenom;
    else if constexpr (requires { ligne.Prenoms; })
        prenom = ligne.Prenoms;
    return prenom.empty() ? ligne.Nom : ligne.Nom + u" " + prenom;
}

} // namespace

String NomPrenomPersonneMessage(TNetXi* ANetTable, int64_t AGenre, uint32_t ANumero) {
    switch (AGenre) {
    case GIM_Professeur:
        return NomPrenomDe(TableDeBase<TXiProfesseur>(ANetTable), ANumero);
    case GIM_Responsable:
        return NomPrenomDe(TableDeBase<TXiResponsable>(ANetTable), ANumero);
    case GIM_Eleve:
        return NomPrenomDe(TableDeBase<TXiEleve>(ANetTable), ANumero);
    case GIM_Personnel:
        return NomPrenomDe(TableDeBase<TXiPersonnel>(ANetTable), ANumero);
    case GIM_MaitreDeStage:
        return NomPrenomDe(TableDeBase<TXiMaitreDeStage>(ANetTable), ANumero);
    case GIM_IPR:
        return NomPrenomDe(TableDeBase<TXiInspecteurPedagogique>(ANetTable), ANumero);
    default:
        return {};
    }
}

uint32_t FichierExterneDeNomAncien(TNetXi* ANetTable, const String& ANom, uint32_t AGenre) {
    const String nom = Trim(ANom);
    if (!NomRelatifFichierExterneSur(nom))
        throw EExceptionDeserialisationArticle(Format(u"Nom de fichier refusé : \"%s\"", nom));
    TXiFichierExterne* fichiers = TableDeBase<TXiFichierExterne>(ANetTable);
    if (!fichiers || CheminFichierExterneDansRacine(fichiers->GetRepertoireRacine(AGenre), nom).empty())
        return 0;
    const auto& appels = net_lettre_type::Appels();
    try {
        if (ComPtr<IInterface> store = net_lettre_type::Service(ANetTable->BaseXi(), IIDServiceFichierExterneStocke,
                                                                appels.CreerEnregistrement))
            return appels.CreerEnregistrement(store.get(), nom, AGenre);
        TypeFichierExterne f;
        fichiers->RemplirArticleDefaut(f);
        f.Genre = AGenre;
        f.CheminRelatif = nom;
        f.Taille = 0;
        f.Checksum.clear();
        return fichiers->CreerArticle(f);
    } catch (const Exception&) {
        return 0;
    }
}

// Current layout ----------------------------------------------------------------------------------

namespace {

// The fields the current layout and the layout before 20 share. Every template read is extracted;
// only the current layout names a heading.
template <class S>
void LettreTypeVersArticle(TNetXi* ANet, const S& AStocke, TypeLettreTypeCP& AArticle,
                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle._OrigineCreation = AStocke._OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle._Categorie = AStocke._Categorie;
    AArticle.IdentLettreTypeSuivante = AStocke.IdentLettreTypeSuivante;
    AArticle.DelaiLettreTypeSuivante = AStocke.DelaiLettreTypeSuivante;
    AArticle.NumeroFichierExterne =
        LireReference(ANet, FichiersExternesLettreType(ANet), AStocke.IdentFichierExterne, true, AErreur);
    AArticle.DateCreation = AStocke.DateCreation;
    AArticle._GenreDestinataire = AStocke._GenreDestinataire;
    AArticle._GenreCible = AStocke._GenreCible;
    AArticle.ProposeeParDefaut = AStocke.ProposeeParDefaut;
    AArticle.ProduitsUtilisateurs = AStocke.ProduitsUtilisateurs;
    AArticle._OptionsVisibilite = uint32_t(AStocke._OptionsVisibilite);
    AArticle.FichierPresent = AStocke.FichierPresent;
    AArticle.EstExtrait = true;
    AArticle.NumeroEntete = 0;
}

} // namespace

void TNetLettreTypeCP::StockeVersArticle(const TypeNetLettreTypeCP& AStocke, TypeLettreTypeCP& AArticle,
                                         uint8_t, ComPtr<IResultat>& AErreur) {
    LettreTypeVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.NumeroEntete = LireReference(Net(), EntetesLettreType(Net()), AStocke.IdentEntete, false, AErreur);
}

void TNetLettreTypeCP::ArticleVersStocke(const TypeLettreTypeCP& AArticle, TypeNetLettreTypeCP& AStocke,
                                         uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetLettreTypeCP{};
    AStocke.Ident = AArticle.Ident;
    AStocke._OrigineCreation = AArticle._OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
    AStocke._Categorie = AArticle._Categorie;
    AStocke.IdentLettreTypeSuivante = AArticle.IdentLettreTypeSuivante;
    AStocke.DelaiLettreTypeSuivante = AArticle.DelaiLettreTypeSuivante;
    AStocke.IdentFichierExterne =
        EcrireReference(Net(), FichiersExternesLettreType(Net()), AArticle.NumeroFichierExterne, true, AErreur);
    AStocke.DateCreation = AArticle.DateCreation;
    AStocke._GenreDestinataire = AArticle._GenreDestinataire;
    AStocke._GenreCible = AArticle._GenreCible;
    AStocke.ProposeeParDefaut = AArticle.ProposeeParDefaut;
    AStocke.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
    AStocke._OptionsVisibilite = AArticle._OptionsVisibilite;
    AStocke.FichierPresent = AArticle.FichierPresent;
    AStocke.IdentEntete =
        EcrireReference(Net(), EntetesLettreType(Net()), AArticle.NumeroEntete, false, AErreur);
}

// Older layouts -----------------------------------------------------------------------------------

void TNetLettreTypeTlxAvant16_0_0::StockeVersArticle(const TypeNetLettreTypeTlxAvant16_0_0& AStocke,
                                                     TypeLettreTypeCP& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    const uint32_t fichier =
        FichierExterneDeNomAncien(Net(), TexteStocke(AStocke.NomDuFichier), GenreFichierLettres);
    if (fichier == 0) return AbandonnerLectureArticle(AErreur);
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    const String& l = AArticle.Libelle;
    int32_t origine = OCLT_Utilisateur;
    if (LibelleEgalLettre(l, u"Lettre de demande de remplacement"))
        origine = OCLT_Pre_ProfDemandeDeRemplacement;
    else if (LibelleEgalLettre(l, u"Lettre de remplacement"))
        origine = OCLT_Pre_ProfRemplacement;
    else if (LibelleEgalLettre(l, u"Récapitulatif des absences"))
        origine = OCLT_Pre_ProfAbsencesProf;
    else if (LibelleEgalLettre(l, u"Certificat de scolarité"))
        origine = OCLT_Pre_EleveCertifScoDouble;
    else if (LibelleEgalLettre(l, u"Convocations aux conseils"))
        origine = AStocke.TypeDestinataire == 0   ? OCLT_Pre_ProfConvocationsConseils
                  : AStocke.TypeDestinataire == 1 ? OCLT_Pre_RespConvocationsConseils
                  : AStocke.TypeDestinataire == 2 ? OCLT_Pre_EleveConvocationConseils
                                                  : OCLT_Utilisateur;
    AArticle._OrigineCreation = origine;
    static constexpr int32_t categories[] = {
        CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_Divers, CM_SessionConseil, CM_Rencontre,
        CM_ResponsableSansEleve,    CM_Absence};
    AArticle._Categorie =
        AStocke.Categorie < std::size(categories) ? categories[AStocke.Categorie] : CM_Divers;
    AArticle.IdentLettreTypeSuivante = 0;
    AArticle.DelaiLettreTypeSuivante = 0;
    AArticle.NumeroFichierExterne = fichier;
    AArticle.DateCreation = AStocke.DateCreation;
    AArticle._GenreDestinataire =
        AStocke.TypeDestinataire <= 2 ? int32_t(AStocke.TypeDestinataire) : int32_t(GIM_Professeur);
    AArticle._GenreCible =
        AArticle._GenreDestinataire == GIM_Responsable && AArticle._Categorie != CM_ResponsableSansEleve
            ? GIM_Eleve
            : AArticle._GenreDestinataire;
    AArticle.ProposeeParDefaut = AStocke.EstDefaut;
    AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_TLX};
    AArticle._OptionsVisibilite = OptionsLettreSelonDestinataire(AArticle._GenreDestinataire);
    AArticle.FichierPresent = false;
    AArticle.EstExtrait = true;
    AArticle.NumeroEntete = 0;
}

void TNetLettreTypeVRTAvant12_0_0::StockeVersArticle(const TypeNetLettreTypeVRTAvant12_0_0& AStocke,
                                                     TypeLettreTypeCP& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    const uint32_t fichier =
        FichierExterneDeNomAncien(Net(), TexteStocke(AStocke.NomDuFichier), GenreFichierLettres);
    if (fichier == 0) return AbandonnerLectureArticle(AErreur);
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    static constexpr struct {
        const char16_t* Libelle;
        int32_t Origine;
    } origines[] = {
        {u"1er envoi-Absence", 1},
        {u"1er rappel-Absence", 2},
        {u"2eme rappel-Absence", 3},
        {u"1er envoi-Retard", 4},
        {u"Devoir supl", 5},
        {u"Exclusion_cours", 6},
        {u"Retenue", 7},
        {u"TIG", 8},
        {u"Avertissement", 9},
        {u"Blâme", 10},
        {u"Exclusion définitive", 11},
        {u"Exclusion temporaire", 12},
        {u"Exclusion internat", 13},
        {u"Exclusion DP", 14},
        {u"Certif_scolarité (1)", 15},
        {u"Certif_scolarité (2)", 16},
        {u"Décharge", 17},
        {u"ASSR", 18},
        {u"Site internet", 19},
        {u"Visite médicale", 20},
        {u"Mot de passe", 22},
        {u"Absences stagiaire", 27},
        {u"Convention stage CLG", 28},
        {u"Convention stage LP", 29},
        {u"Espace Académie", 30},
        {u"Espace Entreprise", 34},
        {u"Ordre de mission", 35},
    };
    int32_t origine = 0;
    for (const auto& o : origines)
        if (LibelleEgalLettre(AArticle.Libelle, o.Libelle)) {
            origine = o.Origine;
            break;
        }
    AArticle._OrigineCreation = origine;
    const uint8_t ancienne = AStocke.Categorie;
    int32_t categorie = CM_Divers;
    if (ancienne <= 10)
        categorie = ancienne;
    else if (ancienne == 11)
        categorie = origine == 22 ? CM_MotDePasse : CM_Divers;
    else {
        static constexpr int32_t suite[] = {20, 21, 0, 1, 2, 10, 10, 11, 12, 13, 14}; // 12 to 22
        if (ancienne <= 22) categorie = suite[ancienne - 12];
    }
    AArticle._Categorie = categorie;
    AArticle.IdentLettreTypeSuivante = AStocke.IdentLettreTypeSuivante;
    AArticle.DelaiLettreTypeSuivante = AStocke.Delai;
    AArticle.NumeroFichierExterne = fichier;
    AArticle.DateCreation = AStocke.DateCreation;
    int32_t destinataire = GIM_Professeur;
    if (ancienne <= 10 || ancienne == 12 || ancienne == 19 || ancienne == 20 || ancienne == 22)
        destinataire = GIM_Responsable;
    else if ((ancienne >= 13 && ancienne <= 16) || ancienne == 21)
        destinataire = GIM_MaitreDeStage;
    else if (ancienne == 17)
        destinataire = GIM_Personnel;
    else if (ancienne == 18)
        destinataire = GIM_IPR;
    AArticle._GenreDestinataire = destinataire;
    AArticle.ProposeeParDefaut = false;
    AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_VARENTA};
    AArticle._GenreCible = CibleDeLettre(destinataire, categorie);
    uint32_t options = 0;
    if (origine == 19)
        options = 25;
    else if (origine == 22)
        options = 4;
    else if (ancienne <= 9 || ancienne == 19 || ancienne == 20)
        options = 45;
    else if (ancienne == 13 || ancienne == 21)
        options = 34;
    else if (ancienne >= 14 && ancienne <= 16)
        options = 70;
    else if (ancienne == 18)
        options = 53;
    AArticle._OptionsVisibilite = options;
    AArticle.FichierPresent = false;
    if (TXiFichierExterne* fichiers = TableDeBase<TXiFichierExterne>(Net())) {
        // The document, when the letters' folder holds it, gives the record its content.
        try {
            TypeFichierExterne f;
            const String chemin =
                fichiers->TryLireArticle(fichier, f)
                    ? CheminFichierExterneDansRacine(fichiers->GetRepertoireRacine(GenreFichierLettres),
                                                     f.CheminRelatif)
                    : String();
            std::error_code erreur;
            if (!chemin.empty() && fs::is_regular_file(fs::path(CheminSysteme(chemin)), erreur)) {
                TFileStream source(chemin, fmOpenRead | fmShareDenyWrite);
                TFluxSerialisable flux;
                flux.CopyFrom(source, 0);
                const auto& appels = net_lettre_type::Appels();
                if (ComPtr<IInterface> store = net_lettre_type::Service(BaseXi(), IIDServiceFichierExterneStocke,
                                                                        appels.ModifierEnregistrement))
                    AArticle.FichierPresent = appels.ModifierEnregistrement(store.get(), fichier, &flux);
                else {
                    MettreAJourDocumentLettre(*fichiers, fichier, flux);
                    AArticle.FichierPresent = true;
                }
            }
        } catch (const Exception&) {
            AArticle.FichierPresent = false;
        }
    }
    AArticle.EstExtrait = true;
    AArticle.NumeroEntete = 0;
}

void TNetLettreTypeBrvAvant20_0_0::StockeVersArticle(const TypeNetLettreTypeBrvAvant20_0_0& AStocke,
                                                     TypeLettreTypeCP& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    LettreTypeVersArticle(Net(), AStocke, AArticle, AErreur);
    // Before 20 the kinds stopped at inspectors with two staff kinds (3 and 4).
    auto genre = [](int32_t AGenre) {
        return AGenre >= 0 && AGenre <= 7 ? GenreIndividuMessageAvant20(AGenre) : 0;
    };
    AArticle._GenreDestinataire = genre(AStocke._GenreDestinataire);
    AArticle._GenreCible = genre(AStocke._GenreCible);
    if (BaseEcriteParProduit(Net(), PVQ_TLX))
        AArticle._OptionsVisibilite = OptionsVisibiliteTlxAvant20(AStocke._OptionsVisibilite);
}

// Predefined templates ----------------------------------------------------------------------------

std::unique_ptr<TFluxSerialisable> ChargerFichierLettreType(TXiLettreType& ATable,
                                                            const String& ANomFichier) {
    const String lettres = ATable.RepertoireLettresTypes();
    std::error_code erreur;
    if (lettres.empty() || !fs::is_directory(fs::path(CheminSysteme(lettres)), erreur)) return nullptr;
    String chemin = CheminFichierExterneDansRacine(lettres, ANomFichier);
    if (chemin.empty() || !fs::is_regular_file(fs::path(CheminSysteme(chemin)), erreur)) {
        chemin = CheminFichierExterneDansRacine(ATable.RepertoireOriginaux(), ANomFichier);
        if (chemin.empty() || !fs::is_regular_file(fs::path(CheminSysteme(chemin)), erreur)) return nullptr;
    }
    try {
        TFileStream source(chemin, fmOpenRead | fmShareDenyWrite);
        auto flux = std::make_unique<TFluxSerialisable>();
        flux->CopyFrom(source, 0);
        flux->SetPosition(0);
        return flux;
    } catch (const Exception&) {
        return nullptr;
    }
}

void TGestionnaireArticlesInitiauxLettreType::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiLettreType>() : nullptr;
    if (!table) return;
    const bool blocA = FProduit == PVQ_BRIVEL || FProduit == PVQ_TLX;
    const bool blocB = FProduit == PVQ_BRIVEL || FProduit == PVQ_VARENTA;
    for (const TLettreTypePredefinie& modele : TXiLettreTypeCP::LettresTypesPredefinies()) {
        if (!(modele.Produit == PVQ_TLX ? blocA : blocB)) continue;
        table->AjouterLettreTypeProtegee(Assurer(*table, modele, ARechercheSeule));
    }
}

void TGestionnaireArticlesInitiauxLettreType::RendreLibelle(TXiLettreType& ATable, uint32_t ANumero,
                                                            const String& ALibelle,
                                                            TypeGenreIndividuMessage ADestinataire) {
    const auto& appels = net_lettre_type::Appels();
    const ComPtr<IInterface> service =
        net_lettre_type::Service(BaseXiBrv(), IIDServiceLettreTypeStocke, appels.ModifierLibelle);
    auto modifierLibelle = [&ATable, &appels, &service](uint32_t ANumeroLettre, const String& ANouveau) {
        try {
            if (service) {
                if (ANumeroLettre == 0) return false;
                appels.ModifierLibelle(service.get(), ANumeroLettre, ANouveau);
                return true;
            }
            TypeLettreTypeCP ligne;
            if (!ATable.TryLireArticle(ANumeroLettre, ligne)) return false;
            ligne.Libelle = ANouveau;
            ATable.ModifierArticle(ANumeroLettre, ligne);
            return true;
        } catch (const Exception&) {
            return false;
        }
    };
    if (modifierLibelle(ANumero, ALibelle)) return;
    if (ATable.LettreTypeDeLibelleEtDestinataire(ALibelle, ADestinataire) != 0) {
        // The holder of the label moves to "<label>_1", its holder to "<label>_2"...
        String bloquant = ALibelle;
        for (int n = 1;; ++n) {
            const uint32_t occupant = ATable.LettreTypeDeLibelleEtDestinataire(bloquant, ADestinataire);
            const String nouveau = ALibelle + u"_" + IntToStr(n);
            const bool renomme = occupant != 0 && modifierLibelle(occupant, nouveau);
            bloquant = nouveau;
            if (occupant == 0 || renomme) break;
        }
    }
    modifierLibelle(ANumero, ALibelle);
}

uint32_t TGestionnaireArticlesInitiauxLettreType::Assurer(TXiLettreType& ATable,
                                                          const TLettreTypePredefinie& AModele,
                                                          bool ARechercheSeule) {
    const String libelle = AModele.Libelle;
    uint32_t numero = ATable.LettreTypeDeDestinataireEtOrigine(AModele.Destinataire, AModele.Origine);
    TypeLettreTypeCP ligne;
    if (numero != 0 && ATable.TryLireArticle(numero, ligne)) {
        if (ligne.Libelle != libelle) RendreLibelle(ATable, numero, libelle, AModele.Destinataire);
    } else
        numero = ATable.LettreTypeDeLibelleEtDestinataire(libelle, AModele.Destinataire);
    if (ARechercheSeule) {
        ArticleInitialTraite(ARechercheSeule, numero);
        return numero;
    }
    TXiFichierExterne* fichiers = ATable.FichiersExternes();
    try {
        std::unique_ptr<TFluxSerialisable> flux = ChargerFichierLettreType(ATable, AModele.NomFichier);
        if (flux && fichiers) {
            const String racine = fichiers->GetRepertoireRacine(TXiLettreType::GenreFichierLettresTypes);
            const auto& appels = net_lettre_type::Appels();
            if (numero != 0 && ATable.TryLireArticle(numero, ligne)) {
                // A document gone from the disk is put back.
                const String chemin = fichiers->CheminComplet(ligne.NumeroFichierExterne);
                std::error_code erreur;
                if (!chemin.empty() && !fs::exists(fs::path(CheminSysteme(chemin)), erreur)) {
                    if (ComPtr<IInterface> service = net_lettre_type::Service(
                            BaseXiBrv(), IIDServiceLettreTypeStocke, appels.ModifierEnregistrementStreamFichier))
                        appels.ModifierEnregistrementStreamFichier(service.get(), numero, flux.get());
                    else if (EcrireDocumentLettre(chemin, *flux))
                        MettreAJourDocumentLettre(*fichiers, ligne.NumeroFichierExterne, *flux);
                }
            } else if (numero != 0) {
                // A number found but unreadable: left as it is.
            } else if (ComPtr<IInterface> service =
                           net_lettre_type::Service(BaseXiBrv(), IIDServiceLettreTypeStocke, appels.CreerPredefinie)) {
                numero = appels.CreerPredefinie(service.get(), AModele, flux.get(), Now());
            } else {
                const String chemin = CheminFichierExterneDansRacine(racine, AModele.NomFichier);
                if (!chemin.empty()) {
                    TypeFichierExterne f;
                    fichiers->RemplirArticleDefaut(f);
                    f.Genre = TXiLettreType::GenreFichierLettresTypes;
                    f.CheminRelatif = AModele.NomFichier;
                    f.Taille = flux->Size();
                    f.Checksum = TXiFichierExterne::Checksum(*flux);
                    TypeFichierExterne cle{};
                    cle.Genre = f.Genre;
                    cle.CheminRelatif = f.CheminRelatif;
                    uint32_t fichier = fichiers->IndexGenreChemin->Chercher(cle);
                    if (fichier == 0) fichier = fichiers->CreerArticle(f);
                    std::error_code erreur;
                    if (!fs::exists(fs::path(CheminSysteme(chemin)), erreur))
                        EcrireDocumentLettre(chemin, *flux);
                    TypeLettreTypeCP nouvelle;
                    ATable.RemplirArticleDefaut(nouvelle);
                    nouvelle._OrigineCreation = OrigineCreationLettreTypeEnEntier(AModele.Origine);
                    nouvelle.Libelle = libelle;
                    nouvelle._Categorie = CategorieMessageEnEntier(AModele.Categorie);
                    nouvelle.IdentLettreTypeSuivante = 0;
                    nouvelle.DelaiLettreTypeSuivante = 0;
                    nouvelle.NumeroFichierExterne = fichier;
                    nouvelle.DateCreation = Now();
                    nouvelle._GenreDestinataire = GenreIndividuMessageEnEntier(AModele.Destinataire);
                    nouvelle._GenreCible = GenreIndividuMessageEnEntier(AModele.Cible);
                    nouvelle.ProposeeParDefaut = true;
                    nouvelle.ProduitsUtilisateurs = TypeProduitsMessage{AModele.Produit};
                    nouvelle._OptionsVisibilite = AModele.OptionsVisibilite;
                    nouvelle.FichierPresent = true;
                    nouvelle.EstExtrait = true;
                    nouvelle.NumeroEntete = 0;
                    numero = ATable.CreerArticle(nouvelle);
                }
            }
        }
    } catch (const Exception&) {
        // The next run tries again.
    }
    ArticleInitialTraite(ARechercheSeule, numero);
    return numero;
}

TNetXi* TInstanciateurLettreType::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetLettreType::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetLettreTypeTlxAvant16_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetLettreTypeVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetLettreTypeBrvAvant20_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiLettreType>(), u"LETTRETYPE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    TypeProduitVeltrane produit = PVQ_TLX;
    if (ComPtr<IInformationApplication> application = GetInformationApplication())
        produit = application->GetProduit();
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiLettreType>(),
        new TGestionnaireArticlesInitiauxLettreType(ANetBase->BaseXi(), produit));
    return net;
}
