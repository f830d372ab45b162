#pragma once
// The whole school base damaged in many tables at once: each damage with the lines a check-only
// run gives for it and how its repair shows; the run that checks them all, corrects them in one
// commit a logged-in client receives, and finds the repairs in the base read back from its file.

#include "data/verification/OptionsVerification.h"
#include "foundation/rtl/Format.h"
#include "verification/VerificateurBaseBrv.h"
#include "verification/tests/BaseEcoleCompleteEssai.h"
#include "verification/tests/BaseServicesEssai.h"
#include "verification/tests/OctetsFichierEssai.h"
#include "services/tests/MoteurBaseServieEssai.h"
#include "verification/tests/VerificationServeurEssai.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace essai_verification_base_complete {

// The whole school with the verification tests' helpers (rows written past the tables' checks).
struct TBaseEcoleCompleteEssai : TBaseVerificationEssai {
    TBaseEcoleCompleteEssai() {
        RemplirEcoleCompleteEssai(*this);
        Couple.Enregistrer();
    }
};

// The whole base's report, as lines, without the headers that name the verifier of a group.
inline std::vector<std::string> Rapport(TBaseXiBrv* ABase, bool ACorriger) {
    auto verificateur =
        TVerificateurBase::Creer<TVerificateurBaseBrv>(ABase, false, TypeOptionsVerification{OV_AvecMessage});
    TypeOptionsVerification options{OV_AvecMessage, OV_InvocationManuelle};
    if (ACorriger) options.Include(OV_AvecCorrection);
    ComPtr<IErreur> resultat;
    verificateur->Verifier(CreerOptionsVerification(options).get(), resultat);
    std::vector<std::string> lignes;
    for (const std::string& l : TBaseVerificationEssai::Lignes(resultat))
        if (!l.starts_with("DETECTION PROBLEMES")) lignes.push_back(l);
    return lignes;
}

inline std::string Texte(const std::vector<std::string>& ALignes) {
    std::string t;
    for (const std::string& l : ALignes) t += l + "\n";
    return t;
}

// One damage: what it does to the clean base, the lines a check gives for it, and how its repair
// shows on any base (the served one, the one read back from the file, whose numbers differ: the
// row is found by its ident; 0 when it is gone). No Repare: the correcting run leaves the damage,
// which the second check lists.
struct TDegat {
    std::vector<std::string> Lignes;
    uint32_t Ident;
    std::function<bool(TBaseXiBrv*, uint32_t)> Repare;
};
struct TCasDegat {
    const char* Table;
    std::function<TXiClientServeur_*(TBaseXiBrv*)> Xi;
    std::function<TDegat(TBaseEcoleCompleteEssai&)> Abimer;
};
template <class X>
std::function<TXiClientServeur_*(TBaseXiBrv*)> Xi() {
    return [](TBaseXiBrv* ABase) -> TXiClientServeur_* { return ABase->GetTableDeClasse<X>(); };
}

// The lines of a row with a broken reference: the table's block of reference faults, and, when
// its verifier has rules (AVerificateur), those rules skipped for the row.
inline std::vector<std::string> Referencement(const char* ATable, const char* AVerificateur, uint32_t N) {
    const std::string n = std::to_string(N);
    std::vector<std::string> lignes = {"---------------------------", std::string("TABLE ") + ATable,
                                       "---------------------------",
                                       "Article numéro " + n + " : Erreur de référencement"};
    if (AVerificateur)
        lignes.push_back(std::string(AVerificateur) + " - Article n°" + n +
                         " non vérifié à cause d'erreurs de référencements");
    return lignes;
}

template <class T, class X>
uint32_t Premier(X* ATable) {
    for (uint32_t n : *ATable) return n;
    return 0;
}

inline bool Supprime(TBaseXiBrv*, uint32_t ANumero) {
    return ANumero == 0;
}

// The table's first row (or the one AChoisir picks) with one reference broken (ACasser points it
// nowhere): reported in the table's block of reference faults, and deleted by the correcting run.
template <class X, class T>
TCasDegat ReferenceCassee(const char* ATable, const char* AVerificateur, void (*ACasser)(T&),
                          uint32_t (*AChoisir)(TBaseXiBrv*) = nullptr) {
    return {ATable, Xi<X>(), [=](TBaseVerificationEssai& b) {
                X* t = b.Base()->template GetTableDeClasse<X>();
                const uint32_t n = AChoisir ? AChoisir(b.Base()) : Premier<T>(t);
                T r = t->GetArticleExistant(n)->Contenu();
                ACasser(r);
                t->ModifierArticleSansControle(n, r);
                return TDegat{Referencement(ATable, AVerificateur, n), t->IdentDeNumero(n), Supprime};
            }};
}

// The table's first row with one reference broken, which the correcting run clears (the row
// stays, naming nothing).
template <class X, class T>
TCasDegat ReferenceEffacee(const char* ATable, const char* AVerificateur, uint32_t T::*AChamp) {
    return {ATable, Xi<X>(), [=](TBaseVerificationEssai& b) {
                X* t = b.Base()->template GetTableDeClasse<X>();
                const uint32_t n = Premier<T>(t);
                T r = t->GetArticleExistant(n)->Contenu();
                r.*AChamp = 999;
                t->ModifierArticleSansControle(n, r);
                return TDegat{Referencement(ATable, AVerificateur, n), t->IdentDeNumero(n),
                              [=](TBaseXiBrv* B, uint32_t n) {
                                  T r{};
                                  return B->template GetTableDeClasse<X>()->TryLireArticle(n, r) &&
                                         r.*AChamp == 0;
                              }};
            }};
}

// A line of the report, formatted as the verifiers format theirs.
template <class... A>
std::string Ligne(const char16_t* AFormat, A... AValeurs) {
    return ToUtf8(Format(AFormat, AValeurs...));
}

// The whole school served, for the runs over its damaged tables, with the engine's objects the
// server installs for the base it serves.
class TVerificationBaseCompleteEssai : public TVerificationServeurEssai<TBaseEcoleCompleteEssai> {
protected:
    void SetUp() override {
        TVerificationServeurEssai<TBaseEcoleCompleteEssai>::SetUp();
        Moteur.emplace(B.Base(), B.Couple.Net.get());
    }
    void TearDown() override {
        Moteur.reset();
        TVerificationServeurEssai<TBaseEcoleCompleteEssai>::TearDown();
    }
    std::optional<TMoteurBaseServieEssai> Moteur;

    // The damages of ACas made together: a check gives exactly their lines and leaves the file
    // as it was; a correcting run repairs each in one commit; a second check gives AReste only
    // (worked out once the damages are made); the base read back from its file shows the repairs.
    void AbimerPuisReparer(const std::vector<TCasDegat>& ACas, const std::function<std::string()>& AReste) {
        std::vector<std::string> attendues;
        std::vector<TDegat> degats;
        // Is the damage of case i repaired on the base?
        auto repare = [&](size_t i, TBaseXiBrv* ABase) {
            return degats[i].Repare(ABase, ACas[i].Xi(ABase)->NumeroDeIdent(degats[i].Ident));
        };
        for (const TCasDegat& c : ACas) {
            degats.push_back(c.Abimer(B));
            attendues.insert(attendues.end(), degats.back().Lignes.begin(), degats.back().Lignes.end());
            if (degats.back().Repare) {
                EXPECT_FALSE(repare(degats.size() - 1, B.Base())) << c.Table << ": damaged";
            }
        }
        B.Couple.Enregistrer();

        const std::string octets = OctetsFichierEssai(B.Couple.Net->NomFichier());
        std::vector<std::string> trouvees = Rapport(B.Base(), false);
        EXPECT_TRUE(OctetsFichierEssai(B.Couple.Net->NomFichier()) == octets)
            << "a check wrote to the base file";
        std::sort(attendues.begin(), attendues.end());
        std::sort(trouvees.begin(), trouvees.end());
        EXPECT_EQ(Texte(trouvees), Texte(attendues));

        size_t vues = 0;
        essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
        {
            ComPtr<ITransactionBase> transaction;
            B.Base()->DebuterTransaction(false, transaction);
            const std::vector<std::string> corrections = Rapport(B.Base(), true);
            transaction->Valider();
            EXPECT_FALSE(corrections.empty());
        }
        VerifierUnCommit(temoin, vues);
        for (size_t i = 0; i < ACas.size(); ++i)
            if (degats[i].Repare) {
                EXPECT_TRUE(repare(i, B.Base())) << ACas[i].Table << ": repaired";
            }
        EXPECT_EQ(Texte(Rapport(B.Base(), false)), AReste()) << "a second check";

        std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
        for (size_t i = 0; i < ACas.size(); ++i)
            if (degats[i].Repare) {
                EXPECT_TRUE(repare(i, relue->BaseXi.get())) << ACas[i].Table << ": replayed";
            }
    }
};

} // namespace essai_verification_base_complete
