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

#include <string_view>
#include <utility>
#include <vector>

void LeverOperationNonDisponible(const char16_t* AOperation) {
    throw EExceptionSerialisable(Format(u"L'opération %s n'est pas disponible sur ce serveur", AOperation));
}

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
    TypeAuthentifiant a = AAuthentifiants->InitialiserAuthentifiant(ARequetes->GenreConnexion(), AGenre);
    ARequetes->CalculerLoginChiffre(ANom, APrenom, AGenre, 0, a.Login);
    ARequetes->CalculerMotDePasseChiffre(AGenre, a.MotDePasse);
    a.MD5MotDePasse = TypeEmpreinteMD5{};
    ComPtr<IServiceAuthentifiant> logins;
    GetServiceAuthentifiant(AService.GetListeProxiesServices(), logins);
    uint32_t numero = 0;
    logins->Creer(a, numero);
    return numero;
}

std::vector<TServiceBrivel::TParametreArticle>
ParametresArticlesParNom(const TDeclarationService& ADeclaration,
                         std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ANumeros,
                         std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ALignes) {
    using TNoms = std::vector<std::pair<std::u16string_view, TXiClientServeur_*>>;
    const TNoms numeros(ANumeros.begin(), ANumeros.end()), lignes(ALignes.begin(), ALignes.end());
    auto table = [](const TNoms& AListe, std::u16string_view ANom) -> TXiClientServeur_* {
        for (const auto& [nom, t] : AListe)
            if (ANom == nom) return t;
        return nullptr;
    };
    // A whole article is never an ordinal: an enumeration sharing the article's name (a status
    // kind named like the status record) stays a plain value.
    auto Ordinal = [](const TDeclarationParametre& AParametre) {
        const TTypeInfo* info = AParametre.Type->Info;
        return info && (info->Kind == tkEnumeration || info->Kind == tkInteger);
    };
    std::vector<TServiceBrivel::TParametreArticle> articles;
    size_t premier = 0;
    for (const TDeclarationMethode& m : ADeclaration.Methodes) {
        for (int32_t k = 0; k < m.NombreParametres; ++k) {
            const TDeclarationParametre& p = ADeclaration.Parametres[premier + size_t(k)];
            const std::u16string_view nom = p.Nom;
            if (TXiClientServeur_* t = table(numeros, nom)) {
                const bool tableau = p.Type->Genre == gtpTableauOuvert;
                articles.push_back({m.Nom, tableau ? String(nom) + u".Elements" : String(nom), t});
            } else if (TXiClientServeur_* t = table(lignes, nom); t && !Ordinal(p)) {
                articles.push_back({m.Nom, String(nom), t, true});
            }
        }
        premier += size_t(m.NombreParametres);
    }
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
