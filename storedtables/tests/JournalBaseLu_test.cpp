// A school's base-information log of years, far past what is read ahead, its texts in every form
// a log holds (empty, plain, accented, wide, long): saved, it reads back the same read row by row
// and read ahead in runs, and saved again from either read it reads back the same once more.

#include "data/persistence/NetXi.h"
#include "data/persistence/tests/NetEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using TLigne = std::tuple<uint32_t, double, int, int, String, String>;

struct TJournalLu {
    String Rapport;
    std::vector<TLigne> Lignes;     // by ident
    std::vector<uint32_t> OrdreDate; // the idents in the date index's order
    uint32_t CompteurIdent = 0;
    bool operator==(const TJournalLu&) const = default;
};

TJournalLu Journal(TCoupleBrvEssai& ACouple, const String& ARapport) {
    TJournalLu lu;
    lu.Rapport = ARapport;
    TXiInformationBase& t = *ACouple.BaseXi->Informations;
    for (uint32_t n : t) {
        const TypeInformationBase& l = t.GetArticleExistant(n)->Contenu();
        lu.Lignes.emplace_back(l.Ident, double(l.Date), int(l.Operation), int(l.ResultatOperation),
                               l.ComplementInfo.Texte(), l.BaseInfo->NomApplication.Texte());
    }
    std::sort(lu.Lignes.begin(), lu.Lignes.end());
    std::vector<uint32_t> numeros;
    t.IndexDate->NumerosDansOrdre(numeros);
    for (uint32_t n : numeros) lu.OrdreDate.push_back(t.IdentDeNumero(n));
    lu.CompteurIdent = t.CompteurIdent();
    return lu;
}

// The file read with ASeuil (0: row by row; 1: any block read ahead), and then saved; the rows
// read ahead meanwhile in ALusEnAvance.
TJournalLu LireEtEnregistrer(const String& ANom, uint32_t ASeuil, uint64_t& ALusEnAvance) {
    const uint32_t seuil = TNetXi::SeuilLectureEnAvance;
    const uint64_t avant = TNetXi::ArticlesLusEnAvance;
    TNetXi::SeuilLectureEnAvance = ASeuil;
    TJournalLu lu;
    {
        TCoupleBrvEssai c;
        const String rapport = net_essai::Arbre(c.Lire(ANom).get());
        lu = Journal(c, rapport);
        c.Enregistrer();
    }
    TNetXi::SeuilLectureEnAvance = seuil;
    ALusEnAvance = TNetXi::ArticlesLusEnAvance - avant;
    return lu;
}

} // namespace

TEST(JournalBaseLu, ALogOfYearsReadsBackTheSameRowByRowAndInRunsAndSavedAgain) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("journal.tlx");
    constexpr uint32_t Lignes = 3 * TNetXi::ArticlesParLotEnAvance + 17;
    const String textes[] = {u"",
                             u"Import du 12/09/2019 : classes 6A",
                             u"Élèves réinscrits, année 2020/2021 (cœur, façade)",
                             u"Übernahme Ω – 日本語の生徒",
                             String(70, u'x'),
                             String(300, u'é')};
    {
        TCoupleBrvEssai c;
        c.Creer(nom);
        c.AjouterAuJournal(Lignes, [&](uint32_t i, TypeInformationBase& ALigne) {
            // Three entries a day for years: equal dates are ordered by operation and result.
            ALigne.Date = TDateTime(40000.0 + i / 3);
            ALigne.Operation = TypeInfoBaseOperation(i % 20);
            ALigne.ComplementInfo = textes[i % std::size(textes)];
        });
        c.Enregistrer();
    }
    uint64_t lusEnAvance = 0;
    const TJournalLu parLigne = LireEtEnregistrer(nom, 0, lusEnAvance);
    EXPECT_EQ(lusEnAvance, 0u);
    EXPECT_EQ(parLigne.Rapport, u"nil");
    ASSERT_GE(parLigne.Lignes.size(), size_t(Lignes));
    EXPECT_EQ(std::get<4>(parLigne.Lignes[3]), textes[3 % std::size(textes)]);
    EXPECT_TRUE(LireEtEnregistrer(nom, 1, lusEnAvance) == parLigne);
    EXPECT_GE(lusEnAvance, uint64_t(Lignes));
    EXPECT_TRUE(LireEtEnregistrer(nom, 1, lusEnAvance) == parLigne);
    EXPECT_TRUE(LireEtEnregistrer(nom, 0, lusEnAvance) == parLigne);
}
