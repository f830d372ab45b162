#pragma once
// What the transfer tests share: a kind of stream (TInfosFluxEssai, with a name), a stream
// manager that produces a given content and keeps what it exploits, a transfer manager
// registered in the service locator, and a client that moves contents in pieces over the
// transfer orders through a loop-back interlocutor, from the connection it names.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/InvocateurMultiple.h"
#include "server/transfers/CommandesTransfertFlux.h"
#include "server/transfers/GestionnaireTransfertFluxServeur.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/FluxZlib.h"
#include "transport/orders/tests/InterlocuteurEnBoucle.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace essaitransfert {

// Serialised form: the inherited byte, then Nom.
class TInfosFluxEssai : public TInfosFlux {
    TLX_CLASS(TInfosFluxEssai, TInfosFlux)
public:
    explicit TInfosFluxEssai(bool AvecComptageReferences = false) : TInfosFlux(AvecComptageReferences) {}
    TInfosFluxEssai(const String& ANom, bool ASansCompression) : TInfosFlux(false), Nom(ANom) {
        SansCompression = ASansCompression;
    }
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TInfosFlux::Serialiser(AFormateur, AFormat);
        AFormateur->WriteString(Nom);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TInfosFlux::Deserialiser(AFormateur, AFormat);
        AFormateur->ReadString(Nom);
    }
    String Nom;
};

// Produces Contenu (failing halfway when asked), keeps what it exploits, refuses the connections
// listed in Refuses, counts its transfers, and bounds its kind's received streams to
// TailleMaxGenre bytes when given one.
class TGestionFluxEssai : public TGestionFlux,
                          public virtual IControleAccesFlux,
                          public virtual IStatistiquesFlux,
                          public virtual ILimitesFlux {
    TLX_CLASS(TGestionFluxEssai, TGestionFlux)
    TLX_INTERFACES(IControleAccesFlux, IStatistiquesFlux, ILimitesFlux)
public:
    void LimitesReception(TInfosFlux*, int64_t& ATailleMax, int64_t& ATailleMaxDecompressee) override {
        if (TailleMaxGenre > 0) ATailleMax = ATailleMaxDecompressee = TailleMaxGenre;
    }
    bool EstGestionnaire(TInfosFlux* AInfos, TypeTraitementFlux) override {
        return dynamic_cast<TInfosFluxEssai*>(AInfos) != nullptr;
    }
    void ProduireFlux(TInfosFlux* AInfos, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduit) override {
        ++Productions;
        const size_t moitie = EchecProduction ? Contenu.size() / 2 : Contenu.size();
        AFlux->WriteBuffer(Contenu.data(), int32_t(moitie));
        if (EchecProduction) throw Exception(u"production interrompue");
        AInfosProduit = std::make_unique<TInfosFluxEssai>(static_cast<TInfosFluxEssai*>(AInfos)->Nom + u" produit", false);
    }
    void FinProduction(int32_t AIdentClient, TInfosFlux*) override { Journal.push_back(Format(u"FinProduction %d", AIdentClient)); }
    void ExploiterFlux(int32_t AIdentClient, TInfosFlux* AInfos, TStream* AFlux) override {
        TBytes recu;
        uint8_t tampon[4096];
        while (const int32_t n = AFlux->Read(tampon, sizeof tampon)) recu.insert(recu.end(), tampon, tampon + n);
        Exploites.push_back(recu);
        Journal.push_back(Format(u"ExploiterFlux %d %s", AIdentClient, static_cast<TInfosFluxEssai*>(AInfos)->Nom));
        if (EchecExploitation) throw Exception(u"exploitation interrompue");
    }
    void FinExploitation(int32_t AIdentClient, TInfosFlux*) override { Journal.push_back(Format(u"FinExploitation %d", AIdentClient)); }
    void VerifierAcces(int32_t AIdentClient, TInfosFlux*, TypeTraitementFlux ASens) override {
        if (Refuses.count(AIdentClient))
            throw EExceptionAccesTransfertFlux(Format(u"%s refusée", LibelleTraitementFlux(ASens)));
    }
    void EcrireStatistiques(const TNoeudXML& ANoeud) override { AjouterElementEntier(ANoeud, u"NbTransferts", Productions); }

    TBytes Contenu;
    int64_t TailleMaxGenre = 0;
    bool EchecProduction = false;
    bool EchecExploitation = false;
    std::set<int32_t> Refuses;
    int32_t Productions = 0;
    std::vector<TBytes> Exploites;
    std::vector<String> Journal;
};

// The message of the error that an order brings back from the server.
inline String ErreurDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(aucune erreur)";
}

// A content of varied bytes, which compresses a little.
inline TBytes ContenuEssai(size_t ATaille) {
    TBytes octets(ATaille);
    uint32_t x = 12345;
    for (size_t i = 0; i < ATaille; ++i) {
        x = x * 1103515245 + 12345;
        octets[i] = uint8_t((x >> 16) % 40);
    }
    return octets;
}

inline TBytes CompresserEssai(const TBytes& AOctets) {
    TMemoryStream flux;
    {
        TZCompressionStream compression(&flux);
        compression.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    }
    return Contenu(flux);
}

inline TBytes DecompresserEssai(const TBytes& AOctets) {
    TMemoryStream flux;
    Remplir(flux, AOctets);
    TZDecompressionStream decompression(&flux, int64_t(1) << 32);
    TBytes resultat;
    uint8_t tampon[4096];
    while (const int32_t n = decompression.Read(tampon, sizeof tampon)) resultat.insert(resultat.end(), tampon, tampon + n);
    return resultat;
}

// A client on one connection: each order goes through the loop-back interlocutor, which
// executes it as arriving on that connection, and comes back with its reply.
class TClientTransfert {
public:
    explicit TClientTransfert(uint32_t AConnexion) : Pair(FPropre) { FPropre.DonneesConnexion = AConnexion; }
    // A client whose orders go another way to the server.
    explicit TClientTransfert(TInterlocuteurEnBoucle& AInterlocuteur) : Pair(AInterlocuteur) {}

    template <class O>
    void Envoyer(O& AOrdre) {
        ComPtr<IResultat> resultat;
        AOrdre.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
    }

    // Opens a download: its identifier and size; the produced information's name in ANomProduit.
    int32_t OuvrirTelechargement(const String& ANom, bool ASansCompression, int64_t& ATaille, String* ANomProduit = nullptr) {
        TCommandeDemanderInfosFlux demande(&Pair, std::make_unique<TInfosFluxEssai>(ANom, ASansCompression));
        Envoyer(demande);
        ATaille = demande.Taille();
        if (ANomProduit)
            *ANomProduit = demande.InfosFluxProduit() ? static_cast<TInfosFluxEssai*>(demande.InfosFluxProduit())->Nom
                                                      : u"(aucune)";
        return demande.IdentTransfert();
    }
    TBytes Morceau(int32_t AIdent, int32_t APosition, int32_t ATaille) {
        TCommandeDemanderFlux piece(&Pair, AIdent, APosition, ATaille);
        Envoyer(piece);
        return piece.Donnees();
    }
    void Fermer(int32_t AIdent, bool AComplet = true) {
        TCommandeSignalerTransfertFluxTermine fin(&Pair, AIdent, AComplet);
        Envoyer(fin);
    }
    // A whole download in pieces of AMorceau bytes, inflated unless raw.
    TBytes Telecharger(const String& ANom, bool ASansCompression, int32_t AMorceau) {
        int64_t taille = 0;
        const int32_t ident = OuvrirTelechargement(ANom, ASansCompression, taille);
        TBytes recu;
        for (int64_t position = 0; position < taille; position += AMorceau) {
            const TBytes piece = Morceau(ident, int32_t(position), int32_t(std::min<int64_t>(AMorceau, taille - position)));
            recu.insert(recu.end(), piece.begin(), piece.end());
        }
        Fermer(ident);
        return ASansCompression ? recu : DecompresserEssai(recu);
    }

    int32_t OuvrirEnvoi(const String& ANom, bool ASansCompression, int64_t ATaille) {
        TCommandeEnvoyerInfosFlux annonce(&Pair, std::make_unique<TInfosFluxEssai>(ANom, ASansCompression), ATaille);
        Envoyer(annonce);
        return annonce.IdentTransfert();
    }
    void EnvoyerMorceau(int32_t AIdent, int32_t APosition, TBytes AOctets) {
        TCommandeEnvoyerFlux piece(&Pair, AIdent, APosition, std::move(AOctets));
        Envoyer(piece);
    }
    // A whole upload in pieces of AMorceau bytes, the last one first; compressed unless raw.
    // The identifier of the transfer, still open unless AFermer.
    int32_t Televerser(const String& ANom, bool ASansCompression, const TBytes& AContenu, int32_t AMorceau,
                       bool AFermer = true) {
        const TBytes octets = ASansCompression ? AContenu : CompresserEssai(AContenu);
        const int32_t ident = OuvrirEnvoi(ANom, ASansCompression, int64_t(octets.size()));
        std::vector<size_t> positions;
        for (size_t position = 0; position < octets.size(); position += size_t(AMorceau)) positions.push_back(position);
        std::reverse(positions.begin(), positions.end());
        for (size_t position : positions) {
            const size_t fin = std::min(octets.size(), position + size_t(AMorceau));
            EnvoyerMorceau(ident, int32_t(position), TBytes(octets.begin() + ptrdiff_t(position), octets.begin() + ptrdiff_t(fin)));
        }
        if (AFermer) Fermer(ident);
        return ident;
    }

    TInterlocuteurEnBoucle& Pair;

private:
    TInterlocuteurEnBoucle FPropre;
};

// A transfer manager with the test's stream manager, registered in the service locator.
class AvecGestionnaireTransfert : public ::testing::Test {
public:
    void SetUp() override { Creer({}); }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
        Gestionnaire = nullptr;
    }
    void Creer(const TypeLimitesTransfertFlux& ALimites) {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
        Gestionnaire = new TGestionnaireTransfertFluxServeur(&Evenements, ALimites);
        Flux = new TGestionFluxEssai;
        Gestionnaire->AjouterGestionFlux(Flux.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxServeur::IID,
                                                           static_cast<IGestionnaireTransfertFluxServeur*>(Gestionnaire.get()));
    }
    // The endpoint tells that a connection went away.
    void Deconnecter(int32_t AConnexion) {
        Evenements.Creer<TEvenementChangementClientsConnectes>().Invoquer(GCCC_Suppression, AConnexion);
    }

    TGestionnaireInvocateursMultiples Evenements;
    ComPtr<TGestionnaireTransfertFluxServeur> Gestionnaire;
    ComPtr<TGestionFluxEssai> Flux;
};

} // namespace essaitransfert
