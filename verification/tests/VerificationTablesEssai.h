#pragma once
// What the table verifiers' tests share: one verifier run over one table of a school base, its
// report as text. Check-only runs with {OV_AvecMessage}, correcting with {OV_AvecCorrection,
// OV_AvecMessage}; the references are not checked, so the rules see every article. The class
// descriptors of the school-base fixtures are defined in VerificateurServicePrevisionnel_test.cpp.

#include "data/verification/VerificateurTable.h"
#include "foundation/serialisation/Resultat.h"
#include "verification/tests/OctetsFichierEssai.h"

#include <gtest/gtest.h>

template <class TVerificateur>
String VerifierTableEssai(TBaseXi* ABase, TXiClientServeur_* ATable, bool ACorriger) {
    std::unique_ptr<TVerificateur> v = TVerificateurTable::Creer<TVerificateur>(ABase, true, ATable);
    TypeOptionsVerification options{OV_AvecMessage};
    if (ACorriger) options.Include(OV_AvecCorrection);
    ComPtr<IOptionsVerification> o = CreerOptionsVerification(options);
    ComPtr<IErreur> resultat;
    v->VerifierSpecifiques(o.get(), {}, resultat);
    if (!resultat) return String();
    String texte;
    resultat->GetLibelle(texte);
    return texte;
}

// The same over a base held in the file AFichier: a check leaves the file's bytes unchanged.
template <class TVerificateur>
String VerifierTableEssai(TBaseXi* ABase, TXiClientServeur_* ATable, bool ACorriger, const String& AFichier) {
    const std::string octets = OctetsFichierEssai(AFichier);
    EXPECT_FALSE(octets.empty()) << "no base file at " << ToUtf8(AFichier);
    const String texte = VerifierTableEssai<TVerificateur>(ABase, ATable, ACorriger);
    if (!ACorriger) {
        EXPECT_TRUE(OctetsFichierEssai(AFichier) == octets) << "a check-only run wrote to the base file";
    }
    return texte;
}
