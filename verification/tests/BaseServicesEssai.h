#pragma once
// A school base over a real file with every service of a loaded base in its list, as the
// server's instantiator makes it: what the verification's corrections call. Damage is written
// straight into the tables, past the services.

#include "data/verification/VerificateurTable.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/tests/OctetsFichierEssai.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

struct TBaseServicesEssai {
    TBaseServicesEssai() {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        Couple.Net->SetListeServicesPropre(Liste.get());
        Couple.BaseXi->SetListeServices(Liste.get());
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Couple.BaseXi.get(), false);
    }
    ~TBaseServicesEssai() {
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }
    TBaseXiBrvEssai* Base() const { return Couple.BaseXi.get(); }
    template <class I>
    ComPtr<I> Service() const {
        return Base()->GetService<I>();
    }
    // Damage: the article rewritten past every check of its table (references, keys).
    template <class T, class X>
    void Abimer(X* ATable, uint32_t ANumero, const std::function<void(T&)>& AChangement) {
        T record{};
        ATable->LireArticle(ANumero, record);
        AChangement(record);
        ATable->ModifierArticleSansControle(ANumero, record);
    }
    template <class T, class X>
    T Lire(X* ATable, uint32_t ANumero) const {
        T record{};
        ATable->TryLireArticle(ANumero, record);
        return record;
    }
    // The report of one table verifier on its table: the references, then the rules, checked
    // or corrected; empty when nothing was found. A check leaves the file's bytes unchanged.
    // ARegles: rules the base verifier adds by name.
    template <class V>
    String Verifier(TXiClientServeur_* ATable, bool ACorriger, std::initializer_list<const char16_t*> ARegles = {}) {
        const std::string octets = ACorriger ? std::string() : OctetsFichier();
        auto verificateur = TVerificateurTable::Creer<V>(Base(), true, ATable);
        for (const char16_t* regle : ARegles)
            verificateur->AjouterVerificationUnitaire(TRegistreVerificateursTables::CreerRegle(regle).release());
        TypeOptionsVerification options{OV_AvecMessage, OV_InvocationManuelle};
        if (ACorriger) options.Include(OV_AvecCorrection);
        const ComPtr<IOptionsVerification> o = CreerOptionsVerification(options);
        ComPtr<IErreur> references, regles;
        TDictionnaireNumerosEnErreur enErreur;
        verificateur->VerifierReferencements(o.get(), &enErreur, references);
        verificateur->VerifierSpecifiques(o.get(), enErreur[ATable->ClassName()], regles);
        String texte = TexteResultats(references.get(), false, u"\r\n");
        const String suite = TexteResultats(regles.get(), false, u"\r\n");
        if (!texte.empty() && !suite.empty()) texte += u"\r\n";
        if (!ACorriger) {
            EXPECT_TRUE(OctetsFichier() == octets) << "a check-only run wrote to the base file";
        }
        return texte + suite;
    }
    // The base file's bytes: a check-only run leaves them as they were.
    std::string OctetsFichier() const { return OctetsFichierEssai(Dossier.Nom("ecole.tlx")); }
    // The base as its file holds it now (journal replayed), in a couple of its own.
    std::unique_ptr<TCoupleBrvEssai> Relire() {
        Couple.Net->Fermer(false);
        auto relue = std::make_unique<TCoupleBrvEssai>();
        relue->Lire(Dossier.Nom("ecole.tlx"));
        return relue;
    }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
};
