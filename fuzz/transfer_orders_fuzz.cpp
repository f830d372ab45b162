// The stream transfer orders as clients send them: the input is a sequence of orders, each a
// byte naming the connection it comes from (1 or 2, by its low bit), a four-byte length L, then
// L bytes of the order in request form (class identity, then its request part). Each order is
// read, run on the server's transfer manager from its connection, and its reply written when
// one is awaited. The server's own stream managers come first (without a base in service; the
// core grants connection 1 everything and connection 2 nothing), so that the descriptions they
// take are checked as a peer's; a last manager takes every other description, produces a fixed
// content and reads whatever it is given to exploit, so that the pieces, the bounds and the
// inflating of received streams are reached; the bounds are small, as the fuzzer's memory is.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "fuzz/CibleFuzz.h"
#include "host/InvocateurMultiple.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "server/transfers/GestionnaireTransfertFluxServeur.h"
#include "server/transfers/GestionnairesFlux.h"
#include "server/transfers/InfosFluxServeur.h"
#include "transport/FluxZlib.h"
#include "transport/orders/ModesSerialisation.h"

#include <cstring>
#include <memory>

namespace {

class TGestionFluxFuzz : public TGestionFlux, public virtual IControleAccesFlux {
    TLX_CLASS(TGestionFluxFuzz, TGestionFlux)
    TLX_INTERFACES(IControleAccesFlux)
public:
    bool EstGestionnaire(TInfosFlux*, TypeTraitementFlux) override { return true; }
    void ProduireFlux(TInfosFlux*, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduit) override {
        static const TBytes contenu = [] {
            TBytes octets(100000);
            for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i * 31 >> 3);
            return octets;
        }();
        AFlux->WriteBuffer(contenu.data(), int32_t(contenu.size()));
        AInfosProduit = std::make_unique<TInfosFlux>();
    }
    void ExploiterFlux(int32_t, TInfosFlux*, TStream* AFlux) override {
        uint8_t tampon[4096];
        while (AFlux->Read(tampon, sizeof tampon) > 0) {}
    }
    void VerifierAcces(int32_t, TInfosFlux*, TypeTraitementFlux) override {}
};
TLX_CLASS_IMPL(TGestionFluxFuzz)

// The core's answers: connection 1 may do everything, connection 2 nothing.
class TDroitsFluxFuzz : public TObjetInterfacable, public virtual IDroitsFluxServeur {
    TLX_CLASS(TDroitsFluxFuzz, TObjetInterfacable)
    TLX_INTERFACES(IDroitsFluxServeur)
public:
    TDroitsFluxFuzz() : TObjetInterfacable(true) {}
    bool PeutRecevoirBase(int32_t AIdentConnexion) override { return AIdentConnexion == 1; }
    bool PeutRemplacerBase(int32_t AIdentConnexion) override { return AIdentConnexion == 1; }
    bool PeutAccederParametresUtilisateur(int32_t AIdentConnexion, bool, uint32_t, uint32_t) override {
        return AIdentConnexion == 1;
    }
    void MaintenirVerrouModeExclusif() override {}
    void LibererVerrouConnexion(int32_t) override {}
};
TLX_CLASS_IMPL(TDroitsFluxFuzz)

constexpr TypeLimitesTransfertFlux kLimitesFuzz{1024 * 1024, 4, 4 * 1024 * 1024};

// One order of the input: read, run from its connection, answered.
void ExecuterOrdreFuzz(uint32_t AConnexion, const uint8_t* AOctets, size_t ATaille) {
    TPointerStream flux(AOctets, int64_t(ATaille));
    TBinaryFormatter lecture(nullptr, true, &flux, false);
    std::unique_ptr<TObject> objet(lecture.ReadObject(&TFSModeRequete::ClassInfo));
    auto* ordre = dynamic_cast<TCommandeReseau*>(objet.get());
    if (!ordre || !(Is<TCommandeDemanderInfosFlux>(ordre) || Is<TCommandeDemanderFlux>(ordre) ||
                    Is<TCommandeEnvoyerInfosFlux>(ordre) || Is<TCommandeEnvoyerFlux>(ordre) ||
                    Is<TCommandeSignalerTransfertFluxTermine>(ordre)))
        return;
    ordre->DonneesConnexion = AConnexion;
    ComPtr<IResultat> resultat;
    ordre->ExecuterLocalement(resultat);
    if (!ordre->AvecReponse()) return;
    TMemoryStream reponse;
    TBinaryFormatter(nullptr, true, &reponse, false).WriteObject(ordre, &TFSModeReponse::ClassInfo);
}

struct TEnregistrementFuzz {
    TBytes Octets;
    void Ajouter(uint8_t AConnexion, TObject* AOrdre) {
        TMemoryStream flux;
        TBinaryFormatter(nullptr, true, &flux, false).WriteObject(AOrdre, &TFSModeRequete::ClassInfo);
        const TBytes ordre = Contenu(flux);
        const uint32_t taille = uint32_t(ordre.size());
        Octets.push_back(AConnexion);
        Octets.insert(Octets.end(), reinterpret_cast<const uint8_t*>(&taille), reinterpret_cast<const uint8_t*>(&taille) + 4);
        Octets.insert(Octets.end(), ordre.begin(), ordre.end());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
    TGestionnaireInvocateursMultiples evenements;
    ComPtr<TGestionnaireTransfertFluxServeur> gestionnaire(new TGestionnaireTransfertFluxServeur(&evenements, kLimitesFuzz));
    EnregistrerGestionnairesFluxServeur(gestionnaire.get());
    gestionnaire->AjouterGestionFlux(new TGestionFluxFuzz);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxServeur::IID,
                                                       static_cast<IGestionnaireTransfertFluxServeur*>(gestionnaire.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitsFluxServeur::IID, static_cast<IDroitsFluxServeur*>(new TDroitsFluxFuzz));
    for (size_t p = 0; p + 5 <= ATaille;) {
        const uint32_t connexion = 1 + (AData[p] & 1);
        uint32_t longueur;
        std::memcpy(&longueur, AData + p + 1, 4);
        p += 5;
        const size_t n = std::min<size_t>(longueur, ATaille - p);
        try {
            ExecuterOrdreFuzz(connexion, AData + p, n);
        } catch (const Exception&) {
        }
        p += n;
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsFluxServeur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
    return 0;
}

// A download and an upload, compressed and raw, as a client's orders make them, and pieces of
// another connection; the descriptions of the server's own streams.
void ProduireGraines(std::vector<TGraine>& AGraines) {
    {
        TEnregistrementFuzz descriptions;
        auto base = std::make_unique<TInfosProductionFluxNetBase>();
        base->Empreintes = {1, 2, 3, 4};
        base->NomsAIgnorer = {u"ARTICLES", u"NOTIFICATIONS"};
        TCommandeDemanderInfosFlux demandeBase(nullptr, std::move(base));
        demandeBase.SetAvecReponse(true);
        descriptions.Ajouter(1, &demandeBase);
        auto utilisateur = std::make_unique<TInfosFluxParametresUtilisateur>();
        utilisateur->EstProfesseur = true;
        utilisateur->NumeroProfesseur = 42;
        utilisateur->Produit = PVQ_TLX;
        utilisateur->GenreBase = GBD_BasePubliee;
        utilisateur->NomBase = u"College";
        TCommandeDemanderInfosFlux demandeUtilisateur(nullptr, std::move(utilisateur));
        demandeUtilisateur.SetAvecReponse(true);
        descriptions.Ajouter(2, &demandeUtilisateur);
        auto archive = std::make_unique<TInfosProductionFluxBaseArchivee>();
        archive->CheminArchive = u"/srv/archives/College.zip";
        archive->GenreBase = GBD_BaseArchive;
        TCommandeDemanderInfosFlux demandeArchive(nullptr, std::move(archive));
        demandeArchive.SetAvecReponse(true);
        descriptions.Ajouter(1, &demandeArchive);
        for (const char16_t* chemin : {u"/tmp/../etc/passwd.tlx", u"Sauvegardes/College.ARCH"}) {
            auto ailleurs = std::make_unique<TInfosProductionFluxBaseArchivee>();
            ailleurs->CheminArchive = chemin;
            TCommandeDemanderInfosFlux demandeAilleurs(nullptr, std::move(ailleurs));
            demandeAilleurs.SetAvecReponse(true);
            descriptions.Ajouter(1, &demandeAilleurs);
        }
        auto exploitation = std::make_unique<TInfosExploitationFluxNetBase>();
        exploitation->NomsDonnees = {u"ARTICLES"};
        exploitation->AvecFichiersExternes = true;
        TCommandeEnvoyerInfosFlux envoiBase(nullptr, std::move(exploitation), 64);
        envoiBase.SetAvecReponse(true);
        descriptions.Ajouter(2, &envoiBase);
        AGraines.push_back({"descriptions-serveur", descriptions.Octets});
    }
    for (bool brut : {false, true}) {
        auto infos = std::make_unique<TInfosFlux>();
        infos->SansCompression = brut;
        TEnregistrementFuzz telechargement;
        TCommandeDemanderInfosFlux demande(nullptr, std::move(infos));
        demande.SetAvecReponse(true);
        telechargement.Ajouter(1, &demande);
        for (int32_t position : {0, 65536}) {
            TCommandeDemanderFlux piece(nullptr, 1, position, 65536);
            piece.SetAvecReponse(true);
            telechargement.Ajouter(1, &piece);
        }
        TCommandeDemanderFlux autre(nullptr, 1, 0, 16);
        telechargement.Ajouter(2, &autre);
        TCommandeSignalerTransfertFluxTermine fin(nullptr, 1, true);
        telechargement.Ajouter(1, &fin);
        AGraines.push_back({brut ? "telechargement-brut" : "telechargement", telechargement.Octets});

        TBytes contenu(5000);
        for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = uint8_t(i % 97);
        if (!brut) {
            TMemoryStream compresse;
            TZCompressionStream(&compresse).WriteBuffer(contenu.data(), int32_t(contenu.size()));
            contenu = Contenu(compresse);
        }
        auto annonce = std::make_unique<TInfosFlux>();
        annonce->SansCompression = brut;
        TEnregistrementFuzz envoi;
        TCommandeEnvoyerInfosFlux ouverture(nullptr, std::move(annonce), int64_t(contenu.size()));
        ouverture.SetAvecReponse(true);
        envoi.Ajouter(1, &ouverture);
        const size_t moitie = contenu.size() / 2;
        TCommandeEnvoyerFlux fin2(nullptr, 1, int32_t(moitie), TBytes(contenu.begin() + ptrdiff_t(moitie), contenu.end()));
        envoi.Ajouter(1, &fin2);
        TCommandeEnvoyerFlux debut(nullptr, 1, 0, TBytes(contenu.begin(), contenu.begin() + ptrdiff_t(moitie)));
        envoi.Ajouter(1, &debut);
        TCommandeEnvoyerFlux etranger(nullptr, 1, 0, TBytes(4, 0));
        envoi.Ajouter(2, &etranger);
        TCommandeSignalerTransfertFluxTermine cloture(nullptr, 1, true);
        envoi.Ajouter(1, &cloture);
        AGraines.push_back({brut ? "envoi-brut" : "envoi", envoi.Octets});
    }
}
