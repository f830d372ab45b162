#pragma once
// A school base with every service of a loaded base, served by the data server: a correcting run
// of one verifier, in the transaction a run is in, travels as one commit that a logged-in client
// receives and the base's journal replays.

#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/GestionCompteurVerrouillage.h"
#include "server/core/tests/ServeurEssai.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/ServeurServicesEssai.h"
#include "verification/tests/BaseServicesEssai.h"

#include <gtest/gtest.h>

struct TBaseVerificationServeurEssai : TAvecTousServicesEssai<TBasePersonnesEssai> {};

// The base's lock counters go through the server, as a served base's do.
template <class TBase = TBaseVerificationServeurEssai>
class TVerificationServeurEssai : public essai_services::TServeurBaseEssai<TBase> {
protected:
    void SetUp() override {
        essai_services::TServeurBaseEssai<TBase>::SetUp();
        TGestionnaireInvocateursMultiples* connexions = this->Serveur->GetGestionnaireInvocateursMultiples();
        Compteurs = TCompteursVerrouillagesBrivel::Creer(
            this->B.Base(), std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr),
            std::make_unique<TGestionCompteurVerrouillageServeur>(connexions, nullptr));
    }
    void TearDown() override {
        Compteurs->OublierServeur();
        essai_services::TServeurBaseEssai<TBase>::TearDown();
    }
    // A client logged in to watch the commits; AVues: the notifications it has seen.
    essai_serveur::TClientServeurEssai& Temoin(size_t& AVues) {
        essai_serveur::TClientServeurEssai& temoin = this->NouveauClient();
        EXPECT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        AVues = this->Notifications(temoin);
        return temoin;
    }
    // The rules of V run with correction on ATable in one transaction; their report.
    template <class V>
    ComPtr<IErreur> Corriger(TXiClientServeur_* ATable) {
        TBaseXiBrv* b = this->B.Base();
        auto verificateur = TVerificateurTable::Creer<V>(b, true, ATable);
        ComPtr<IOptionsVerification> options =
            CreerOptionsVerification({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        b->DebuterTransaction(false, transaction);
        verificateur->VerifierSpecifiques(options.get(), {}, resultat);
        transaction->Valider();
        return resultat;
    }
    // The client is told of exactly one more commit than it had seen.
    void VerifierUnCommit(essai_serveur::TClientServeurEssai& ATemoin, size_t AVues) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return this->Notifications(ATemoin) >= AVues + 1; }))
            << "the client is told";
        essaitcp::Traiter(20);
        EXPECT_EQ(this->Notifications(ATemoin), AVues + 1) << "one commit";
    }

    TCompteursVerrouillagesBrivel* Compteurs = nullptr;
};
