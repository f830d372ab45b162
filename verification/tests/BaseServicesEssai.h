#pragma once
// What the table verifiers' tests share. A school base over a real file with every service of a
// loaded base in its list, as the server's instantiator makes it: what the verification's
// corrections call (TBaseServicesEssai, bare; TAvecTousServicesEssai, over a services test's
// base; TBaseVerificationEssai, over the forecast's). Damage is written straight into the
// tables, past the services. One table verifier run on one table, checked or corrected, its
// report as text; a check leaves the base file's bytes unchanged. A table of reference cases
// run alike: a row naming a missing article is reported, then deleted or reset.

#include "data/verification/VerificateurTable.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/tests/BaseEcoleServicesEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "services/forecast/tests/PrevisionnelEssai.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/tests/OctetsFichierEssai.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The line a correction's report gives for a row it deleted besides the one it corrects.
inline std::string SuppressionLieeEssai(const char* ATable, uint32_t ANumero) {
    return std::string("   Suppression article effectuée (Table ") + ATable + " ArticleNumero " + std::to_string(ANumero) +
           ")";
}
inline String SuppressionLieeEssaiW(const char* ATable, uint32_t ANumero) {
    return FromUtf8(SuppressionLieeEssai(ATable, ANumero));
}
// A report without those lines, for the checks of what else it says (the rows a service's
// deletion takes along are named, and checked against the base, by the whole school's runs).
inline String SansSuppressionsLieesEssai(const String& ARapport) {
    const String marque = u"\r\n   Suppression article effectuée (Table ";
    String r = ARapport;
    for (size_t p = r.find(marque); p != String::npos; p = r.find(marque, p)) {
        const size_t fin = r.find(u"\r\n", p + 2);
        r.erase(p, fin == String::npos ? String::npos : fin - p);
    }
    return r;
}
inline std::vector<std::string> SansSuppressionsLieesEssai(std::vector<std::string> ALignes) {
    std::erase_if(ALignes, [](const std::string& L) { return L.starts_with("   Suppression article effectuée (Table "); });
    return ALignes;
}

// The report of the verifier of class V on one table of ABase: its references (unless
// AReferences is false: then the rules see every article), then its rules, ARegles (rules the
// base verifier adds by name) after its own; checked, or corrected with OV_AvecCorrection. Empty
// when nothing was found. A check leaves the bytes of the file AFichier, when named, unchanged.
template <class V>
String RapportVerificateurEssai(TBaseXi* ABase, TXiClientServeur_* ATable, bool ACorriger, const String& AFichier,
                                bool AReferences = true, std::initializer_list<const char16_t*> ARegles = {}) {
    const bool comparer = !ACorriger && !AFichier.empty();
    const std::string octets = comparer ? OctetsFichierEssai(AFichier) : std::string();
    if (comparer) {
        EXPECT_FALSE(octets.empty()) << "no base file at " << ToUtf8(AFichier);
    }
    auto verificateur = TVerificateurTable::Creer<V>(ABase, true, ATable);
    for (const char16_t* regle : ARegles)
        verificateur->AjouterVerificationUnitaire(TRegistreVerificateursTables::CreerRegle(regle).release());
    TypeOptionsVerification options{OV_AvecMessage, OV_InvocationManuelle};
    if (ACorriger) options.Include(OV_AvecCorrection);
    const ComPtr<IOptionsVerification> o = CreerOptionsVerification(options);
    ComPtr<IErreur> references, regles;
    TDictionnaireNumerosEnErreur enErreur;
    if (AReferences) verificateur->VerifierReferencements(o.get(), &enErreur, references);
    verificateur->VerifierSpecifiques(o.get(), enErreur[ATable->ClassName()], regles);
    String texte = TexteResultats(references.get(), false, u"\r\n");
    const String suite = TexteResultats(regles.get(), false, u"\r\n");
    if (!texte.empty() && !suite.empty()) texte += u"\r\n";
    if (comparer) {
        EXPECT_TRUE(OctetsFichierEssai(AFichier) == octets) << "a check-only run wrote to the base file";
    }
    return texte + suite;
}

// The rules alone of the verifier of class V on one table (the references are not checked, so
// the rules see every article), over a base held in the file AFichier when one is named.
template <class V>
String VerifierTableEssai(TBaseXi* ABase, TXiClientServeur_* ATable, bool ACorriger, const String& AFichier = {}) {
    return RapportVerificateurEssai<V>(ABase, ATable, ACorriger, AFichier, false);
}

// A base of the services' tests (TBasePersonnesEssai or one of its kinds) with every service of a
// loaded base in its list in place of its own.
template <class TBase>
struct TAvecTousServicesEssai : TBase {
    TAvecTousServicesEssai() {
        this->Liste->Vider();
        TRegistreServicesBase::CreerServices(this->Liste.get(), this->Couple.Net.get(), this->Base(), false);
    }
};

struct TBaseServicesEssai : TBaseEcoleServicesEssai {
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
        return RapportVerificateurEssai<V>(Base(), ATable, ACorriger, Dossier.Nom("ecole.tlx"), true, ARegles);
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
};

// A row that names another table's article: the verifier reports the row that names a missing
// one and, correcting, deletes it or resets the reference, leaving the sound row beside it.
template <class TBase = TBaseServicesEssai>
struct TCasReferenceEssai {
    const char* Nom;
    std::function<TXiClientServeur_*(TBase&)> Table;
    // The row, naming an article that is there (false) or missing (true).
    std::function<uint32_t(TBase&, bool)> Ligne;
    std::function<String(TBase&, bool)> Verifier;
    // For a reset reference instead of a deleted row: what the field of the row of that number
    // holds after the repair, and what it should hold.
    std::function<std::pair<uint32_t, uint32_t>(TBase&, uint32_t)> Remise;
};

// Each case on a base of its own: a sound row passes; with the broken row, a check reports it by
// number and writes nothing; the correcting run deletes it, or resets its reference to what the
// case says (never the missing number AAbsent), and keeps the sound row; the base then passes.
template <class TBase>
void VerifierCasReferencesEssai(const std::vector<TCasReferenceEssai<TBase>>& ACas, uint32_t AAbsent) {
    for (const TCasReferenceEssai<TBase>& c : ACas) {
        SCOPED_TRACE(c.Nom);
        TBase b;
        const uint32_t sain = c.Ligne(b, false);
        EXPECT_EQ(ToUtf8(c.Verifier(b, false)), "");
        const uint32_t n = c.Ligne(b, true);
        const std::string octets = b.OctetsFichier();
        const String rapport = c.Verifier(b, false);
        EXPECT_NE(rapport.find(u"Article numéro " + IntToStr(int32_t(n)) + u" : Erreur de référencement"), String::npos)
            << ToUtf8(rapport);
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        c.Verifier(b, true);
        EXPECT_TRUE(c.Table(b)->Existe(sain));
        EXPECT_EQ(c.Table(b)->Existe(n), bool(c.Remise));
        if (c.Remise) {
            const auto [lu, attendu] = c.Remise(b, n);
            EXPECT_EQ(lu, attendu);
            EXPECT_NE(lu, AAbsent);
        }
        EXPECT_EQ(ToUtf8(c.Verifier(b, false)), "");
    }
}

// The forecast's base (an hour-long grid sequence and its rows' makers) with every service of a
// loaded base, and the report of a verifier read as lines.
struct TBaseVerificationEssai : TAvecTousServicesEssai<TBasePrevisionnelEssai> {
    // The report of the verifier of class V on the table: its references, then its rules. A
    // check leaves the file's bytes unchanged.
    template <class V>
    String Verifier(TXiClientServeur_* ATable, bool ACorriger) {
        return RapportVerificateurEssai<V>(Base(), ATable, ACorriger, Couple.Net->NomFichier());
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
        return Lignes(AErreur ? TexteResultats(AErreur.get(), false, u"\r\n") : String());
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
