#pragma once
// What the table verifiers' tests share: a school base over a real file with the server's whole
// list of services (the corrections go through them), damaged by writing rows through the
// tables, and a table verifier run on it check-only or correcting, its report read as lines.

#include "data/verification/ChainageErreurs.h"
#include "data/verification/VerificateurTable.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "verification/tests/OctetsFichierEssai.h"

#include <gtest/gtest.h>

#include <vector>

struct TBaseVerificationEssai : TBasePrevisionnelEssai {
    TBaseVerificationEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }

    // The report of the verifier of class V on the table: its references, then its rules. A
    // check leaves the file's bytes unchanged.
    template <class V>
    String Verifier(TXiClientServeur_* ATable, bool ACorriger) {
        const std::string octets = ACorriger ? std::string() : OctetsFichierEssai(Couple.Net->NomFichier());
        if (!ACorriger) {
            EXPECT_FALSE(octets.empty()) << "no base file";
        }
        std::unique_ptr<V> verificateur = TVerificateurTable::Creer<V>(Base(), true, ATable);
        ComPtr<IOptionsVerification> options = CreerOptionsVerification(
            ACorriger ? TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}
                      : TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle});
        TDictionnaireNumerosEnErreur enErreur;
        ComPtr<IErreur> references, regles;
        verificateur->VerifierReferencements(options.get(), &enErreur, references);
        verificateur->VerifierSpecifiques(options.get(), enErreur[verificateur->GetClassXi()], regles);
        String texte;
        ChainerErreurEtDetruireErreurFille(texte, references);
        ChainerErreurEtDetruireErreurFille(texte, regles);
        if (!ACorriger) {
            EXPECT_TRUE(OctetsFichierEssai(Couple.Net->NomFichier()) == octets) << "a check-only run wrote to the base file";
        }
        return texte;
    }
    // The report's non-empty lines.
    static std::vector<std::string> Lignes(const String& ATexte) {
        std::vector<std::string> lignes;
        std::string t = ToUtf8(ATexte), ligne;
        for (char c : t) {
            if (c == '\r') continue;
            if (c == '\n') {
                if (!ligne.empty()) lignes.push_back(ligne);
                ligne.clear();
            } else
                ligne += c;
        }
        if (!ligne.empty()) lignes.push_back(ligne);
        return lignes;
    }
    // N, at the end or before a closing parenthesis, stands for the article's number.
    static std::string Numero(std::string ALigne, uint32_t N) {
        if (ALigne.ends_with(" N)")) ALigne.replace(ALigne.size() - 2, 1, std::to_string(N));
        else if (ALigne.ends_with(" N")) ALigne.replace(ALigne.size() - 1, 1, std::to_string(N));
        return ALigne;
    }
    static std::vector<std::string> Lignes(const ComPtr<IErreur>& AErreur) {
        String texte;
        ComPtr<IErreur> e = AErreur;
        ChainerErreurEtDetruireErreurFille(texte, e);
        return Lignes(texte);
    }

    // Writes the row as a damaged base holds it: no check, a fresh ident.
    template <class T, class R>
    uint32_t Ecrire(T* ATable, R ARecord) {
        ARecord.Ident = ++FIdent;
        const uint32_t n = ATable->CreerArticleSansControle(ARecord);
        EXPECT_NE(n, 0u) << "a unique key refused the row";
        return n;
    }

    uint32_t Discipline(const String& ANom) {
        TypeDiscipline d{};
        Base()->XiDiscipline()->RemplirArticleDefaut(d);
        d.Nom = d.Libelle = ANom;
        return Base()->XiDiscipline()->CreerArticle(d);
    }
    uint32_t Classe(const String& ANom) {
        TypeClasse c{};
        Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        return Ecrire(Base()->XiClasse(), c);
    }

private:
    uint32_t FIdent = 3000000000u;
};
