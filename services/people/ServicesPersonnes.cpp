#include "services/people/ServicesPersonnes.h"

#include "data/persistence/ResultatBase.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/core/AdmissionOrdres.h"
#include "server/results/ResultatsStandards.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/people/ServicesCoordonnees.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "transport/invocation/MessagesInvocation.h"
#include "users/AccesBaseUtilisateurs.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

void LeverServiceNonRecense(const TGUID& AService) {
    throw EExceptionSerialisable(Format(LoadResString(RS_ServiceNonRecense), GUIDToString(AService)));
}

void LeverModificationImpossible(TXi* ATable) {
    TCustomNetTable* netTable = nullptr;
    String nom;
    if (ATable) TServicesBase::TableStockee(ATable, netTable, nom);
    ComPtr<IResultat> resultat(new TResultatBaseModificationImpossible(netTable, nom));
    resultat->Declencher();
    throw Exception(resultat_base_messages::SModificationImpossible);
}

void LeverLoginDejaUtilise() {
    ComPtr<IResultat> resultat(new TResultatBaseLoginDejaUtilise);
    resultat->Declencher();
    throw Exception(u"Cet identifiant est déjà utilisé !");
}

void LeverDroitsInsuffisants() {
    ComPtr<IResultat> resultat(new TResultatBaseDroitsInsuffisants);
    resultat->Declencher();
    throw Exception(SDroitsInsuffisants);
}

void VerifierReferenceOuZero(const TXi* ATable, uint32_t ANumero) {
    TXi::VerifierArticle(ATable, ANumero, true);
}

void VerifierReferenceObligatoire(const TXi* ATable, uint32_t ANumero) {
    TXi::VerifierArticle(ATable, ANumero, false);
}

void VerifierAuthentifiantsDeSaPropreLigne(uint8_t AGenre, uint32_t AIdent) {
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    if (!connecte) return;
    const uint8_t genre = connecte->GetGenreUtilisateur();
    if (genre != GenreUtilisateurProfesseur && genre != GenreUtilisateurPersonnel) return;
    if (genre != AGenre || connecte->GetIdentEtendu() != AIdent || AIdent == 0) LeverDroitsInsuffisants();
}

uint32_t CreerAuthentifiantInitial(TServicesBase& AService, TXiAuthentifiant* AAuthentifiants,
                                   TRequetesAuthentifiant* ARequetes, const String& ANom, const String& APrenom,
                                   TypeGenreAuthentifiant AGenre) {
    // Both values are set below, for every genre: the defaults would only encipher empty texts.
    TypeAuthentifiant a = AAuthentifiants->InitialiserAuthentifiantSansValeurs(ARequetes->GenreConnexion(), AGenre);
    ARequetes->CalculerLoginChiffre(ANom, APrenom, AGenre, 0, a.Login);
    ARequetes->CalculerMotDePasseChiffre(AGenre, a.MotDePasse);
    a.MD5MotDePasse = TypeEmpreinteMD5{};
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(AService.GetListeProxiesServices(), logins);
    uint32_t numero = 0;
    logins->Creer(a, numero);
    return numero;
}

namespace services_personnes {

// Where the article parameters of a declaration are, for one pair of lists of names: the same for
// every base (only the tables change), so found once per process, at the first use of a
// descriptor that takes them (most services are never called).
struct TPlacesArticles : TServiceBrivel::TGabaritArticles {
    // A parameter named in either list: its rank in each (the list's size when absent; never a
    // whole article when it is an ordinal), as an article is taken only when its table is given.
    // The operation's and the parameter's names are the declaration's; CheminNumero is the path
    // of its numbers (its elements for an open array), kept for the process's life.
    struct TPlace {
        const char16_t* Methode;
        const char16_t* Nom;
        const char16_t* CheminNumero;
        uint32_t Numero, Ligne;
    };
    const TDeclarationService* Declaration = nullptr;
    // The names asked, referring to the literals they were given as: the same literal is
    // recognised without reading it again.
    using TNom = TServiceBrivel::TNom;
    std::vector<TNom> Numeros, Lignes;

    using TNoms = std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>>;
    TPlacesArticles(const TDeclarationService& ADeclaration, TNoms ANumeros, TNoms ALignes)
        : Declaration(&ADeclaration) {
        for (const auto& [nom, table] : ANumeros) Numeros.emplace_back(nom);
        for (const auto& [nom, table] : ALignes) Lignes.emplace_back(nom);
    }

    // ATables: those of the numbers' names, then those of the whole articles'.
    void Developper(const std::vector<TXiClientServeur_*>& ATables,
                    std::vector<TServiceBrivel::TParametreArticle>& AArticles) const override {
        std::call_once(FTrouvees, [this] { Trouver(); });
        const size_t numeros = Numeros.size();
        for (const TPlace& p : FPlaces) {
            if (TXiClientServeur_* t = p.Numero < numeros ? ATables[p.Numero] : nullptr)
                AArticles.push_back({p.Methode, p.CheminNumero, t});
            else if (TXiClientServeur_* t = p.Ligne < Lignes.size() ? ATables[numeros + p.Ligne] : nullptr)
                AArticles.push_back({p.Methode, p.Nom, t, true});
        }
    }

    bool Pour(const TDeclarationService& ADeclaration, TNoms ANumeros, TNoms ALignes) const {
        auto memes = [](const std::vector<TNom>& AConnus, TNoms ANoms) {
            return std::equal(
                AConnus.begin(), AConnus.end(), ANoms.begin(), ANoms.end(),
                [](const TNom& A, const auto& B) { return A.Vue().data() == B.first || A == B.first; });
        };
        return Declaration == &ADeclaration && memes(Numeros, ANumeros) && memes(Lignes, ALignes);
    }

private:
    // The declaration's parameters named in either list.
    void Trouver() const {
        auto rang = [](const std::vector<TNom>& ANoms, std::u16string_view ANom) {
            return size_t(std::find_if(ANoms.begin(), ANoms.end(), [&](const TNom& A) { return A == ANom; }) -
                          ANoms.begin());
        };
        // A whole article is never an ordinal: an enumeration sharing the article's name (a status
        // kind named like the status record) stays a plain value.
        auto Ordinal = [](const TDeclarationParametre& AParametre) {
            const TTypeInfo* info = AParametre.Type->Info;
            return info && (info->Kind == tkEnumeration || info->Kind == tkInteger);
        };
        size_t premier = 0;
        for (const TDeclarationMethode& m : Declaration->Methodes) {
            for (int32_t k = 0; k < m.NombreParametres; ++k) {
                const TDeclarationParametre& p = Declaration->Parametres[premier + size_t(k)];
                const std::u16string_view nom = p.Nom;
                const size_t n = rang(Numeros, nom);
                const size_t l = Ordinal(p) ? Lignes.size() : rang(Lignes, nom);
                if (n < Numeros.size() || l < Lignes.size()) {
                    const TNom chemin = p.Type->Genre == gtpTableauOuvert ? TNom(String(nom) + u".Elements") : p.Nom;
                    FPlaces.push_back({m.Nom, p.Nom, chemin.Vue().data(), uint32_t(n), uint32_t(l)});
                }
            }
            premier += size_t(m.NombreParametres);
        }
    }

    mutable std::once_flag FTrouvees;
    mutable std::vector<TPlace> FPlaces;
};

} // namespace services_personnes

std::vector<TServiceBrivel::TParametreArticle>
ParametresArticlesParNom(const TDeclarationService& ADeclaration,
                         std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ANumeros,
                         std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ALignes) {
    using services_personnes::TPlacesArticles;
    // Kept for the process's life, as the descriptors of the interfaces are.
    static std::mutex verrou;
    static auto* connues = new std::unordered_multimap<const TDeclarationService*, TPlacesArticles>();
    const TPlacesArticles* places = nullptr;
    {
        std::lock_guard<std::mutex> garde(verrou);
        for (auto [i, fin] = connues->equal_range(&ADeclaration); i != fin && !places; ++i)
            if (i->second.Pour(ADeclaration, ANumeros, ALignes)) places = &i->second;
        if (!places)
            places = &connues
                          ->emplace(std::piecewise_construct, std::forward_as_tuple(&ADeclaration),
                                    std::forward_as_tuple(ADeclaration, ANumeros, ALignes))
                          ->second;
    }
    // One entry, the pattern with this base's tables: the articles are made when the descriptor is
    // first used.
    TServiceBrivel::TParametreArticle gabarit{};
    gabarit.Gabarit = places;
    gabarit.Tables.reserve(ANumeros.size() + ALignes.size());
    for (const auto& [nom, table] : ANumeros) gabarit.Tables.push_back(table);
    for (const auto& [nom, table] : ALignes) gabarit.Tables.push_back(table);
    std::vector<TServiceBrivel::TParametreArticle> articles;
    articles.push_back(std::move(gabarit));
    return articles;
}

bool ModifierAdresseDeLaPersonne(const TServiceBrivel& AService, uint32_t& ANumeroCoordonnees,
                                 const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                                 const std::function<void(TypeCoordonnees&)>& ANouvelle) {
    ComPtr<IServiceCoordonnees> adresses;
    GetServiceCoordonnees(AService.GetListeProxiesServices(), adresses);
    if (CreerCoordonneesSiAucune(adresses.get(), AService.Base()->XiCoordonnees(), ANumeroCoordonnees, ANouvelle))
        return true;
    AExistante(adresses.get(), ANumeroCoordonnees);
    return false;
}

void VerifierModeleSansAdresseNiLoginDAutrui(const TServicesBase& AService, uint32_t ANumeroCoordonnees,
                                             std::initializer_list<uint32_t> AAuthentifiants) {
    IListeServicesInvocables* liste = AService.GetListeProxiesServices();
    ComPtr<IServiceCoordonnees> adresses;
    GetServiceCoordonnees(liste, adresses);
    adresses->FaireSurChangement(0, ANumeroCoordonnees, false);
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(liste, logins);
    for (uint32_t login : AAuthentifiants) logins->FaireSurChangement(0, login);
}

namespace {
// The genre of the external files that hold photos.
constexpr uint32_t GenreFichierPhoto = 10;
} // namespace

bool AvecFichiersExternes(const TServicesBase& AService) {
    return AService.ListeProxies()->ProxyRecense(IServiceFichierExterne::IID);
}

uint32_t CreerFichierPhoto(const TServicesBase& AService, const char16_t* ADossier, uint32_t AIdent,
                           TFluxSerialisable* AStream) {
    uint32_t fichier = 0;
    if (!AvecFichiersExternes(AService)) return fichier;
    ComPtr<IServiceFichierExterne> fichiers;
    GetServiceFichierExterne(AService.GetListeProxiesServices(), fichiers);
    fichiers->CreerFichier(Format(u"%s\\%u.jpg", ADossier, AIdent), GenreFichierPhoto, AStream, fichier);
    return fichier;
}

void SupprimerFichierPhoto(const TServicesBase& AService, uint32_t AFichier) {
    if (!AvecFichiersExternes(AService)) return;
    ComPtr<IServiceFichierExterne> fichiers;
    GetServiceFichierExterne(AService.GetListeProxiesServices(), fichiers);
    fichiers->SupprimerFichier(AFichier, true);
}

void LireFichierPhoto(const TServicesBase& AService, uint32_t AFichier, TFluxSerialisable*& AStream) {
    AStream = nullptr;
    if (AFichier == 0 || !AvecFichiersExternes(AService)) return;
    ComPtr<IServiceFichierExterne> fichiers;
    GetServiceFichierExterne(AService.GetListeProxiesServices(), fichiers);
    fichiers->GetStreamFichier(AFichier, AStream);
}
