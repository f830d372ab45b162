#include "declarations/messaging/ServicesLettreEnvoyee.h"
#include "services/letters/ServiceLettreType.h"

#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Streams.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/people/ReferencantsPersonne.h"
#include "storedtables/tables/NetTableBrv_LettreType.h"
#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_NatureSanction.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/schoollife/TableBrv_Sanction.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/schoollife/TableCP_LettreEnvoyee.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

TLX_CLASS_IMPL(TServiceLettreTypeCP)
TLX_CLASS_IMPL(TServiceLettreType)

// Common class -------------------------------------------------------------------------------------

TServiceLettreTypeCP::TServiceLettreTypeCP(TListeProxiesServicesInvocables* AListe, TXiLettreType* ALettres,
                                           TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FLettres(ALettres) {}

template <class F>
void TServiceLettreTypeCP::ModifierLigne(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeLettreTypeCP>(FLettres, ANumero, std::forward<F>(AChangement));
}

template <class F>
void TServiceLettreTypeCP::ModifierAutorise(uint32_t ANumero, F&& AChangement) {
    VerifierModificationAutorisee(FLettres, ANumero);
    ModifierLigne(ANumero, std::forward<F>(AChangement));
}

ComPtr<IServiceFichierExterne> TServiceLettreTypeCP::Fichiers() const {
    return Fournisseur<IServiceFichierExterne>();
}

void TServiceLettreTypeCP::VerifierNomFichier(const String& ANomFichier) {
    if (NomRelatifDepuisLibelle(ANomFichier, u"").empty()) LeverContexteIncorrect();
}

void TServiceLettreTypeCP::MarquerFichierPresent(uint32_t ANumero) {
    TypeLettreTypeCP l{};
    FLettres->LireArticle(ANumero, l);
    if (!l.FichierPresent) ModifierFichierPresent(ANumero, true);
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierNomFichier(uint32_t N, const String& ANomFichier,
                                                           const String& ALibelle) {
    VerifierNomFichier(ANomFichier);
    EnTransaction([&] {
        VerifierModificationAutorisee(FLettres, N);
        TypeLettreTypeCP l{};
        FLettres->LireArticle(N, l);
        // The label first: a name the table refuses rolls back rows only, and a file already
        // moved on disk would stay away from the name its record keeps.
        ModifierLibelle(N, ALibelle);
        Fichiers()->ModifierNomFichier(l.NumeroFichierExterne, ANomFichier);
        MarquerFichierPresent(N);
    });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierStreamFichier(uint32_t N, TFluxSerialisable* AStreamFichier,
                                                              bool AFichierPhysiqueSeulement) {
    if (!AStreamFichier) LeverContexteIncorrect();
    EnTransaction([&] {
        TypeLettreTypeCP l{};
        FLettres->LireArticle(N, l);
        Fichiers()->ModifierFichier(l.NumeroFichierExterne, AStreamFichier, AFichierPhysiqueSeulement);
        MarquerFichierPresent(N);
    });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(uint32_t N,
                                                                            TFluxSerialisable* AStreamFichier) {
    if (!AStreamFichier) LeverContexteIncorrect();
    EnTransaction([&] {
        TypeLettreTypeCP l{};
        FLettres->LireArticle(N, l);
        ModifierStreamFichier(N, AStreamFichier, true);
        Fichiers()->ModifierEnregistrement(l.NumeroFichierExterne, AStreamFichier);
    });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierLibelle(uint32_t N, const String& ALibelle) {
    ModifierAutorise(N, [&](TypeLettreTypeCP& l) { l.Libelle = ALibelle; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierIdentLettreTypeSuivante(uint32_t N, uint32_t AIdent) {
    // The table's reference check refuses an ident that names no template.
    ModifierLigne(N, [&](TypeLettreTypeCP& l) { l.IdentLettreTypeSuivante = AIdent; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierDelaiLettreTypeSuivante(uint32_t N, uint32_t ADelai) {
    ModifierLigne(N, [&](TypeLettreTypeCP& l) { l.DelaiLettreTypeSuivante = ADelai; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefaut(uint32_t N, bool AProposeeParDefaut) {
    ModifierLigne(N, [&](TypeLettreTypeCP& l) { l.ProposeeParDefaut = AProposeeParDefaut; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefautTableau(std::span<const uint32_t> ANumeros,
                                                                         bool AProposeeParDefaut,
                                                                         TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FLettres, false, ANumeros, AOption, CT_ResultatsSeulement,
                            [&](uint32_t n) { ModifierProposeeParDefaut(n, AProposeeParDefaut); });
    });
    return r;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierFichierPresent(uint32_t N, bool AFichierPresent) {
    ModifierLigne(N, [&](TypeLettreTypeCP& l) { l.FichierPresent = AFichierPresent; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::ModifierEntete(uint32_t N, uint32_t ANumeroEntete) {
    ModifierAutorise(N, [&](TypeLettreTypeCP& l) { l.NumeroEntete = ANumeroEntete; });
    return nullptr;
}

namespace service_lettre_type {

// The file-name part of a relative name: what follows its last separator or drive colon.
String PartieNomFichier(const String& ANomRelatif) {
    const size_t p = ANomRelatif.find_last_of(u"\\/:");
    return p == String::npos ? ANomRelatif : ANomRelatif.substr(p + 1);
}

[[noreturn]] void Lever(IResultat* AResultat) {
    ComPtr<IResultat> r(AResultat);
    r->Declencher();
    std::abort(); // Declencher always raises
}

} // namespace service_lettre_type

ComPtr<IResultat> TServiceLettreTypeCP::RestaurerLettreOriginale(uint32_t N) {
    namespace fs = std::filesystem;
    using namespace service_lettre_type;
    EnTransaction([&] {
        TypeLettreTypeCP l{};
        FLettres->LireArticle(N, l);
        const String racine = FLettres->RepertoireOriginaux();
        std::error_code erreur;
        if (racine.empty() || !fs::is_directory(fs::path(CheminSysteme(racine)), erreur))
            Lever(new TResultatRepertoireLettresOriginalesInexistant);
        TypeFichierExterne f{};
        String chemin;
        if (FLettres->FichiersExternes()->TryLireArticle(l.NumeroFichierExterne, f))
            chemin = CheminFichierExterneDansRacine(racine, PartieNomFichier(f.CheminRelatif));
        if (chemin.empty() || !fs::is_regular_file(fs::path(CheminSysteme(chemin)), erreur))
            Lever(new TResultatLettreOriginaleInexistante);
        TFluxSerialisable flux;
        {
            TFileStream source(chemin, fmOpenRead | fmShareDenyWrite);
            flux.CopyFrom(source, 0);
        }
        flux.SetPosition(0);
        ModifierStreamFichier(N, &flux, false);
    });
    return nullptr;
}

void TServiceLettreTypeCP::AvantSuppression(uint32_t N) {
    const uint32_t ident = FLettres->IdentDeNumero(N);
    if (ident == 0) return;
    for (uint32_t precedente : FLettres->LettresTypesPrecedentes(ident)) ModifierIdentLettreTypeSuivante(precedente, 0);
}

ComPtr<IResultat> TServiceLettreTypeCP::Supprimer(uint32_t N) {
    EnTransaction([&] {
        VerifierSuppressionAutorisee(FLettres, N);
        AvantSuppression(N);
        TypeLettreTypeCP l{};
        FLettres->LireArticle(N, l);
        FLettres->Supprimer(N);
        if (FLettres->FichiersExternes()->Existe(l.NumeroFichierExterne))
            Fichiers()->SupprimerFichier(l.NumeroFichierExterne, true);
    });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreTypeCP::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                         TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    // Under "cancel on error" one refused template rolls the whole array back: the rows of the
    // templates deleted before it come back, but their files are already gone from the disk. The
    // refusals of the deletion check (a predefined template among them) leave first, in the
    // array's own shape, before any file is removed.
    if (AOption == OOT_AnnulerSiErreur)
        ExecuterTableau(FLettres, true, ANumeros, AOption, CT_ResultatsSeulement,
                        [&](uint32_t n) { VerifierSuppressionAutorisee(FLettres, n); });
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FLettres, true, ANumeros, AOption, CT_ResultatsSeulement,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

ComPtr<IResultat> TServiceLettreTypeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> numeros = FLettres->TousLesNumeros();
    std::erase_if(numeros, [this](uint32_t n) { return !FLettres->EstSupprimable(n); });
    std::sort(numeros.begin(), numeros.end());
    return SupprimerTableau(numeros, AOption);
}

ComPtr<IResultat> TServiceLettreTypeCP::RecupererStreamFichier(uint32_t N, TFluxSerialisable*& AStreamFichier) {
    TypeLettreTypeCP l{};
    FLettres->LireArticle(N, l);
    std::unique_ptr<TFluxSerialisable> flux;
    try {
        flux.reset(LireFichierExterne(FLettres->FichiersExternes(), l.NumeroFichierExterne));
    } catch (...) {
        if (l.FichierPresent) EnTransaction([&] { ModifierFichierPresent(N, false); });
        throw;
    }
    if (!l.FichierPresent) EnTransaction([&] { ModifierFichierPresent(N, true); });
    AStreamFichier = flux.release();
    return nullptr;
}

// School class -------------------------------------------------------------------------------------

TServiceLettreType::TServiceLettreType(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServiceLettreTypeCP(AListe, ABase->XiLettreType(), ABase) {}

void TServiceLettreType::DeclarerProxies() {
    const TDeclarationService& d = IServiceLettreType::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroLettreType", FLettres},
                                                 {u"ATableauLettresTypes", FLettres},
                                                 {u"ANumeroCree", FLettres},
                                                 {u"ANumeroEntete", Base()->XiEntete()}},
                                                {}));
    // A client may fetch a template's file while a connection holds the base alone.
    EnregistrerService(IServiceLettreTypeServeur::Declaration(), 10,
                       {{u"RecupererStreamFichier", u"ANumeroLettreType", FLettres}},
                       {{u"RecupererStreamFichier", AS_AutoriseTous}});
}

ComPtr<IResultat> TServiceLettreType::Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                                            TypeOrigineCreationLettreType AOrigineCreation, const String& ALibelle,
                                            TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                                            uint32_t ADelaiLettreTypeSuivante, const TDateTime& ADateCreation,
                                            TypeGenreIndividuMessage AGenreDestinataire,
                                            TypeGenreIndividuMessage AGenreCible, bool AProposeeParDefaut,
                                            const TypeProduitsMessage& AProduitsUtilisateurs,
                                            const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
                                            uint32_t& ANumeroCree) {
    if (!AStreamFichier) LeverContexteIncorrect();
    VerifierNomFichier(ANomFichier);
    VerifierEnumeration(AOrigineCreation, OCLT_Pre_ModeVS);
    VerifierEnumeration(ACategorie, CM_StageReferent);
    VerifierEnumeration(AGenreDestinataire, GIM_RespEntreprise);
    VerifierEnumeration(AGenreCible, GIM_RespEntreprise);
    // A label another template holds for the same recipients is refused before the file is
    // written: the table would refuse the row only after it, and a rollback leaves the file.
    TypeLettreTypeCP cle{};
    cle.Libelle = ALibelle;
    cle._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
    if (FLettres->IndexLibelleDestinataire->ChercherPremier(cle) != 0) throw EExceptionCreationImpossible(FLettres);
    EnTransaction([&] {
        uint32_t fichier = 0;
        Fichiers()->CreerFichier(ANomFichier, TXiLettreType::GenreFichierLettresTypes, AStreamFichier, fichier);
        TypeLettreTypeCP l{};
        FLettres->RemplirArticleDefaut(l);
        l._OrigineCreation = OrigineCreationLettreTypeEnEntier(AOrigineCreation);
        l.Libelle = ALibelle;
        l._Categorie = CategorieMessageEnEntier(ACategorie);
        l.IdentLettreTypeSuivante = AIdentLettreTypeSuivante;
        l.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante;
        l.NumeroFichierExterne = fichier;
        l.DateCreation = ADateCreation;
        l._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
        l._GenreCible = GenreIndividuMessageEnEntier(AGenreCible);
        l.ProposeeParDefaut = AProposeeParDefaut;
        l.ProduitsUtilisateurs = AProduitsUtilisateurs;
        l._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
        l.FichierPresent = true;
        l.EstExtrait = true;
        l.NumeroEntete = 0;
        ANumeroCree = FLettres->CreerArticle(l);
    });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreType::ModifierCategorie(uint32_t N, TypeCategorieMessage ACategorie) {
    VerifierEnumeration(ACategorie, CM_StageReferent);
    ModifierAutorise(N, [&](TypeLettreTypeCP& l) { l._Categorie = CategorieMessageEnEntier(ACategorie); });
    return nullptr;
}

namespace service_lettre_type {

// The rows of ATable whose field AChamp names the template.
std::vector<uint32_t> Referencants(TXiLettreType* ALettres, uint32_t ANumero, TXiClientServeur_* ATable,
                                   const char16_t* AChamp) {
    return ATable ? ReferencantsDeLaPersonne(ALettres, ANumero, ATable, AChamp) : std::vector<uint32_t>{};
}

// The owner's array setter, with the template 0, when rows name it; its result is not examined.
template <class I, class F>
void Detacher(const TServicesBase& AService, const std::vector<uint32_t>& ANumeros, F&& AAppel) {
    AppelerSiReferencants<I>(AService, ANumeros, [&](I* AOwner) { AAppel(AOwner, std::span<const uint32_t>(ANumeros)); });
}

} // namespace service_lettre_type

void TServiceLettreType::AvantSuppression(uint32_t N) {
    using namespace service_lettre_type;
    TServiceLettreTypeCP::AvantSuppression(N);
    TBaseXiBrv* b = Base();
    constexpr auto O = OOT_ContinuerSiErreur;
    Detacher<IServiceLettreEnvoyee>(*this, Referencants(FLettres, N, b->XiLettreEnvoyee(), u"NumeroLettreType"),
                                    [&](IServiceLettreEnvoyee* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceAbsenceEleve>(*this, Referencants(FLettres, N, b->XiAbsenceEleve(), u"NumeroLettreType"),
                                   [&](IServiceAbsenceEleve* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceAbsenceEleve>(
        *this, Referencants(FLettres, N, b->XiAbsenceEleve(), u"NumeroLettreTypeEntreprise"),
        [&](IServiceAbsenceEleve* s, auto t) { s->ModifierLettreTypeEntrepriseTableau(t, 0, O); });
    Detacher<IServiceAbsenceInternat>(
        *this, Referencants(FLettres, N, b->XiAbsenceInternat(), u"NumeroLettreType"),
        [&](IServiceAbsenceInternat* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceAbsenceRepas>(*this, Referencants(FLettres, N, b->XiAbsenceRepas(), u"NumeroLettreType"),
                                   [&](IServiceAbsenceRepas* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceMotifAbsenceEleve>(
        *this, Referencants(FLettres, N, b->XiMotifAbsenceEleve(), u"NumeroLettreType"),
        [&](IServiceMotifAbsenceEleve* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceMotifRetard>(*this, Referencants(FLettres, N, b->XiMotifRetard(), u"NumeroLettreType"),
                                  [&](IServiceMotifRetard* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceNaturePunition>(
        *this, Referencants(FLettres, N, b->XiNaturePunition(), u"NumeroLettreType"),
        [&](IServiceNaturePunition* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceNatureSanction>(
        *this, Referencants(FLettres, N, b->XiNatureSanction(), u"NumeroLettreType"),
        [&](IServiceNatureSanction* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServicePunition>(*this, Referencants(FLettres, N, b->XiPunition(), u"NumeroLettreType"),
                               [&](IServicePunition* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceRetard>(*this, Referencants(FLettres, N, b->XiRetard(), u"NumeroLettreType"),
                             [&](IServiceRetard* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceRetard>(*this, Referencants(FLettres, N, b->XiRetard(), u"NumeroLettreTypeEntreprise"),
                             [&](IServiceRetard* s, auto t) { s->ModifierLettreTypeEntrepriseTableau(t, 0, O); });
    Detacher<IServiceSanction>(*this, Referencants(FLettres, N, b->XiSanction(), u"NumeroLettreType"),
                               [&](IServiceSanction* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    Detacher<IServiceSuiviAbsenceRetard>(
        *this, Referencants(FLettres, N, b->XiSuiviAbsenceRetard(), u"NumeroLettreType"),
        [&](IServiceSuiviAbsenceRetard* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
    // An internship follow-up may hold a free letter's mark instead of a template: its own index.
    const std::vector<uint32_t> suivis =
        b->XiSuiviStage() ? b->XiSuiviStage()->SuivisDeLaLettreType(N) : std::vector<uint32_t>{};
    Detacher<IServiceSuiviStage>(*this, suivis,
                                 [&](IServiceSuiviStage* s, auto t) { s->ModifierLettreTypeTableau(t, 0, O); });
}

// The stored letter templates of older bases and the predefined templates write through this
// service and the file store.
namespace service_lettre_type {

const bool AppelsInstalles = [] {
    TypeAppelsServicesLettreType appels;
    appels.CreerEnregistrement = [](IInterface* AFichiers, const String& ANomRelatif, uint32_t AGenre) {
        uint32_t n = 0;
        Supports<IServiceFichierExterne>(AFichiers)->CreerEnregistrement(ANomRelatif, AGenre, 0, String(), n);
        return n;
    };
    appels.ModifierEnregistrement = [](IInterface* AFichiers, uint32_t AFichier, TFluxSerialisable* AFlux) {
        return Supports<IServiceFichierExterne>(AFichiers)->ModifierEnregistrement(AFichier, AFlux);
    };
    appels.ModifierLibelle = [](IInterface* ALettres, uint32_t ALettre, const String& ALibelle) {
        Supports<IServiceLettreType>(ALettres)->ModifierLibelle(ALettre, ALibelle);
    };
    appels.ModifierEnregistrementStreamFichier = [](IInterface* ALettres, uint32_t ALettre, TFluxSerialisable* AFlux) {
        Supports<IServiceLettreType>(ALettres)->ModifierEnregistrementStreamFichier(ALettre, AFlux);
    };
    appels.CreerPredefinie = [](IInterface* ALettres, const TLettreTypePredefinie& AModele, TFluxSerialisable* AFlux,
                                const TDateTime& ADateCreation) {
        uint32_t n = 0;
        Supports<IServiceLettreType>(ALettres)->Creer(
            AModele.NomFichier, AFlux, AModele.Origine, AModele.Libelle, AModele.Categorie, 0, 0, ADateCreation,
            AModele.Destinataire, AModele.Cible, true, TypeProduitsMessage{AModele.Produit},
            TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(AModele.OptionsVisibilite), n);
        return n;
    };
    InstallerAppelsServicesLettreType(appels);
    return true;
}();

} // namespace service_lettre_type
