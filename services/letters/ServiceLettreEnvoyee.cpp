#include "services/letters/ServiceLettreEnvoyee.h"

#include "declarations/courses/ServicesCours.h"
#include "declarations/messaging/ServicesCourriers.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/schoollife/TableBrv_Communication.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"

#include <algorithm>
#include <filesystem>

TLX_CLASS_IMPL(TServiceLettreEnvoyeeCP)
TLX_CLASS_IMPL(TServiceLettreEnvoyee)

TServiceLettreEnvoyeeCP::TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListe,
                                                 TXiLettreEnvoyeeCP* ALettres, TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FLettres(ALettres) {}

ComPtr<IServiceFichierExterne> TServiceLettreEnvoyeeCP::Fichiers() const {
    return Fournisseur<IServiceFichierExterne>();
}

template <class F>
void TServiceLettreEnvoyeeCP::ModifierAutorise(uint32_t ANumero, F&& AChangement) {
    VerifierModificationAutorisee(FLettres, ANumero);
    ModifierLigneLue<TypeLettreEnvoyeeCP>(FLettres, ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    ModifierAutorise(N, [&](TypeLettreEnvoyeeCP& l) { l.NumeroLettreType = ANumeroLettreType; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreTypeTableau(std::span<const uint32_t> ANumeros,
                                                                     uint32_t ANumeroLettreType,
                                                                     TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FLettres, false, ANumeros, AOption, CT_ResultatsSeulement,
                            [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
    });
    return r;
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierDateEnvoi(uint32_t N, const TDateTime& ADateEnvoi) {
    ModifierAutorise(N, [&](TypeLettreEnvoyeeCP& l) { l.DateEnvoi = ADateEnvoi; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierMedia(uint32_t N, const TypeMediaLettreEnvoyee& AMedia) {
    ModifierAutorise(N, [&](TypeLettreEnvoyeeCP& l) { l.Media = AMedia; });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::ModifierMediaTableau(std::span<const uint32_t> ANumeros,
                                                                const TypeMediaLettreEnvoyee& AMedia,
                                                                TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FLettres, false, ANumeros, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierMedia(n, AMedia); });
    });
    return r;
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) {
    AOnPrecedent = FSupprimerFichiers;
    FSupprimerFichiers = AOn;
    return nullptr;
}

void TServiceLettreEnvoyeeCP::AvantSuppression(uint32_t) {}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::Supprimer(uint32_t N) {
    EnTransaction([&] {
        VerifierSuppressionAutorisee(FLettres, N);
        AvantSuppression(N);
        TypeLettreEnvoyeeCP l{};
        FLettres->LireArticle(N, l);
        FLettres->Supprimer(N);
        if (FLettres->FichiersExternes() && FLettres->FichiersExternes()->Existe(l.NumeroFichierExterne)) {
            if (FSupprimerFichiers)
                Fichiers()->SupprimerFichier(l.NumeroFichierExterne, true);
            else
                Fichiers()->SupprimerArticle(l.NumeroFichierExterne);
        }
    });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                            TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    // An unknown letter would leave the array at its place, after earlier letters' files are gone
    // from the disk (a rollback brings back their rows, not always their files): it leaves first.
    for (uint32_t n : ANumeros) FLettres->VerifierArticle(n, false);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(FLettres, true, ANumeros, AOption, CT_ResultatsSeulement,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> toutes = FLettres->TousLesNumeros();
    std::sort(toutes.begin(), toutes.end());
    return SupprimerTableau(toutes, AOption);
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutesAvant(const TDateTime& ADateLimite,
                                                                TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> avant;
    for (uint32_t n : FLettres->TousLesNumeros()) {
        TypeLettreEnvoyeeCP l{};
        if (FLettres->TryLireArticle(n, l) && double(l.DateEnvoi) < double(ADateLimite)) avant.push_back(n);
    }
    std::sort(avant.begin(), avant.end());
    return SupprimerTableau(avant, AOption);
}

ComPtr<IResultat> TServiceLettreEnvoyeeCP::RecupererStreamFichier(uint32_t N,
                                                                  TFluxSerialisable*& AStreamFichier) {
    AStreamFichier = nullptr;
    TypeLettreEnvoyeeCP l{};
    FLettres->LireArticle(N, l);
    Fichiers()->GetStreamFichier(l.NumeroFichierExterne, AStreamFichier);
    return nullptr;
}

// School class ------------------------------------------------------------------------------

TServiceLettreEnvoyee::TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListe, TBaseXiBrv* ABase)
    : TServiceLettreEnvoyeeCP(AListe, ABase->XiLettreEnvoyee(), ABase) {}

void TServiceLettreEnvoyee::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    const TDeclarationService& d = IServiceLettreEnvoyee::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroLettreEnvoyee", FLettres},
                                  {u"ATableauLettresEnvoyees", FLettres},
                                  {u"ANumeroCree", FLettres},
                                  {u"ANumeroLettreType", b->XiLettreType()},
                                  {u"ANumeroEntete", b->XiEntete()}},
                                 {});
    std::vector<TXiClientServeur_*> individus;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreIndividuMessage>()))
        individus = *tables;
    articles.push_back({u"Creer", u"ANumeroDestinataire", nullptr, false, u"AGenreDestinataire", individus});
    articles.push_back({u"Creer", u"ANumeroCible", nullptr, false, u"AGenreCible", individus});
    articles.push_back({u"GererSuppressionCibleOuDestinataire", u"ANumeroCibleOuDestinataire", nullptr, false,
                        u"AGenreCibleOuDestinataire", individus});
    EnregistrerService(d, 10, articles);
    // The document is fetched even while another connection holds the base in exclusive mode.
    EnregistrerService(IServiceLettreEnvoyeeServeur::Declaration(), 10,
                       {{u"RecupererStreamFichier", u"ANumeroLettreEnvoyee", FLettres}},
                       {{u"RecupererStreamFichier", AS_AutoriseTous}});
    EnregistrerService(IServiceLettreEnvoyeeLocal::Declaration(), 0, {}, {}, true);
}

TypeLettreEnvoyeeCP TServiceLettreEnvoyee::NouvelleLettre(
    TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire, uint32_t ANumeroDestinataire,
    TypeGenreIndividuMessage AGenreCible, const String& ANomCible, const String& ANomClasseCible,
    uint32_t ANumeroCible, TypeCategorieMessage ACategorie, const TDateTime& ADateEnvoi,
    const String& ALibelleLettreType, uint32_t ANumeroLettreType, const TypeMediaLettreEnvoyee& AMedia,
    TypeProduitMessage AProduitEnvoyeur) {
    TypeLettreEnvoyeeCP l{};
    FLettres->RemplirArticleDefaut(l);
    l._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
    l.NomDestinataire = ANomDestinataire;
    l.NumeroDestinataire = ANumeroDestinataire;
    l._GenreCible = GenreIndividuMessageEnEntier(AGenreCible);
    l.NomCible = ANomCible;
    l.NomClasseCible = ANomClasseCible;
    l.NumeroCible = ANumeroCible;
    l._Categorie = CategorieMessageEnEntier(ACategorie);
    l.DateEnvoi = ADateEnvoi;
    l.LibelleLettreType = ALibelleLettreType;
    l.NumeroLettreType = ANumeroLettreType;
    OrdinalDEnumere(int64_t(AProduitEnvoyeur), TypeInfo<TypeProduitVeltrane>());
    l.ProduitEnvoyeur = AProduitEnvoyeur;
    l.Media = AMedia;
    return l;
}

uint32_t TServiceLettreEnvoyee::CreerLettre(TypeLettreEnvoyeeCP& ALettre, uint32_t AFichier) {
    ALettre.NumeroFichierExterne = AFichier;
    FLettres->VerifierReferences(&ALettre);
    return FLettres->CreerArticle(ALettre);
}

String TServiceLettreEnvoyee::NomDocumentLibre(const String& ANom) const {
    TXiFichierExterne* fichiers = FLettres->FichiersExternes();
    if (!fichiers) return ANom;
    auto surLeDisque = [&](const String& ANomRelatif) {
        const String chemin = fichiers->CheminCompletDuGenre(GenreFichierLettre, ANomRelatif);
        std::error_code erreur;
        return !chemin.empty() && std::filesystem::exists(std::filesystem::symlink_status(CheminSysteme(chemin), erreur));
    };
    // A refused name, a free one, or a row's (which the store refuses) goes to the store as asked.
    if (fichiers->NumeroDuFichierEquivalent(GenreFichierLettre, ANom) != 0 || !surLeDisque(ANom)) return ANom;
    size_t debut = ANom.size();
    while (debut > 0 && ANom[debut - 1] != u'/' && ANom[debut - 1] != u'\\') --debut;
    size_t point = ANom.rfind(u'.');
    if (point == String::npos || point <= debut) point = ANom.size();
    for (uint32_t n = 2;; ++n) {
        const String nom = ANom.substr(0, point) + Format(u"_%u", n) + ANom.substr(point);
        if (fichiers->NumeroDuFichierEquivalent(GenreFichierLettre, nom) == 0 && !surLeDisque(nom)) return nom;
    }
}

ComPtr<IResultat> TServiceLettreEnvoyee::Creer(const String& ANomFichier, TFluxSerialisable* AStreamFichier,
                                               TypeGenreIndividuMessage AGenreDestinataire,
                                               const String& ANomDestinataire, uint32_t ANumeroDestinataire,
                                               TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                               const String& ANomClasseCible, uint32_t ANumeroCible,
                                               TypeCategorieMessage ACategorie, const TDateTime& ADateEnvoi,
                                               const String& ALibelleLettreType, uint32_t ANumeroLettreType,
                                               uint32_t ANumeroEntete, const TypeMediaLettreEnvoyee& AMedia,
                                               TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) {
    if (ANomFichier.empty() || !AStreamFichier) LeverContexteIncorrect();
    TypeLettreEnvoyeeCP l =
        NouvelleLettre(AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible,
                       ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType,
                       ANumeroLettreType, AMedia, AProduitEnvoyeur);
    l.NumeroEntete = ANumeroEntete;
    // The row's references are checked before its file is written.
    FLettres->VerifierReferences(&l);
    EnTransaction([&] {
        uint32_t fichier = 0;
        Fichiers()->CreerFichier(NomDocumentLibre(TXiLettreEnvoyeeCP::NomFichierLettreEnvoyee(ANomFichier)),
                                 GenreFichierLettre, AStreamFichier, fichier);
        ANumeroCree = CreerLettre(l, fichier);
    });
    return nullptr;
}

ComPtr<IResultat> TServiceLettreEnvoyee::CreerSansFichier(
    TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire, uint32_t ANumeroDestinataire,
    TypeGenreIndividuMessage AGenreCible, const String& ANomCible, const String& ANomClasseCible,
    uint32_t ANumeroCible, TypeCategorieMessage ACategorie, const TDateTime& ADateEnvoi,
    const String& ALibelleLettreType, uint32_t ANumeroLettreType, const TypeMediaLettreEnvoyee& AMedia,
    TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) {
    TypeLettreEnvoyeeCP l =
        NouvelleLettre(AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible,
                       ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType,
                       ANumeroLettreType, AMedia, AProduitEnvoyeur);
    FLettres->VerifierReferences(&l);
    EnTransaction([&] {
        TXiFichierExterne* fichiers = FLettres->FichiersExternes();
        // The label is free text ("Absence : 1er envoi"): what the store's path rule refuses in a
        // file name (separators, drive colon, NUL) becomes "_", else no such letter is recorded.
        String base = ALibelleLettreType;
        for (char16_t& c : base)
            if (c == u'/' || c == u'\\' || c == u':' || c == u'\0') c = u'_';
        String nom;
        for (uint32_t n = 1;; ++n) {
            nom = base + Format(u"_SansFichier_%u", n);
            if (!fichiers || !fichiers->ExisteFichier(GenreFichierLettre, nom)) break;
        }
        uint32_t fichier = 0;
        Fichiers()->CreerEnregistrement(nom, GenreFichierLettre, 0, String(), fichier);
        ANumeroCree = CreerLettre(l, fichier);
    });
    return nullptr;
}

void TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre,
                                                                uint32_t ANumero) {
    auto* lettres = static_cast<TXiLettreEnvoyee*>(FLettres);
    // The kind is checked by the lookups, before anything changes.
    const std::vector<uint32_t> destinataire = lettres->LettresDuDestinataire(ANumero, AGenre);
    const std::vector<uint32_t> cible = lettres->LettresDeLaCible(ANumero, AGenre);
    if (destinataire.empty() && cible.empty()) return;
    // The person is about to go: its number is cleared as it is, without the table's checks.
    auto effacer = [&](uint32_t n, uint32_t TypeLettreEnvoyeeCP::*AChamp) {
        TypeLettreEnvoyeeCP l{};
        lettres->LireArticle(n, l);
        l.*AChamp = 0;
        lettres->ModifierArticleSansControle(n, l);
    };
    EnTransaction([&] {
        for (uint32_t n : destinataire) effacer(n, &TypeLettreEnvoyeeCP::NumeroDestinataire);
        for (uint32_t n : cible) effacer(n, &TypeLettreEnvoyeeCP::NumeroCible);
    });
}

void TServiceLettreEnvoyee::AvantSuppression(uint32_t N) {
    TBaseXiBrv* b = Base();
    const std::vector<uint32_t> communications = b->XiCommunication()->CommunicationsDeLaLettre(N);
    AppelerSiReferencants<IServiceCommunication>(*this, communications, [&](IServiceCommunication* s) {
        s->SupprimerTableau(communications, OOT_ContinuerSiErreur);
    });
    if (TXiInfosDemandeRemplacement* demandes = b->XiInfosDemandeRemplacement()) {
        const std::vector<uint32_t> liees = demandes->DemandesDeLaLettre(N);
        AppelerSiReferencants<IServiceInfosDemandeRemplacement>(
            *this, liees, [&](IServiceInfosDemandeRemplacement* s) {
                s->ModifierLettreEnvoyeeTableau(liees, 0, OOT_ContinuerSiErreur);
            });
    }
}
