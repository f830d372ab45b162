// The table transfer of the national import base: articles in index order, warnings journaled
// one by one with one summary per table when some were not shown, an error stopping.

#include "exchange/nationalxml/ArticlesDbSconetBEE.h"
#include "exchange/nationalxml/tests/FichiersNationauxEssai.h"

#include <algorithm>
#include <gtest/gtest.h>

// A regime transferred as its code says: "W" a hidden warning, "E" an error.
class TArticleRegimeTransfertEssai : public TArticleDbSconetBEENomencRegime {
    TLX_CLASS(TArticleRegimeTransfertEssai, TArticleDbSconetBEENomencRegime)
public:
    using TArticleDbSconetBEENomencRegime::TArticleDbSconetBEENomencRegime;
    static inline std::vector<String> Transferes;
    void Transferer(ComPtr<IErreurStatut>& AErreur) override {
        Transferes.push_back(GetCodeRegime());
        AErreur = nullptr;
        if (GetCodeRegime() == u"W") ErreurTransfert(AErreur);
        if (GetCodeRegime() == u"E") AErreur = ErreurStatutDbXML(u"refus", statut_db_xml::Erreur);
    }
};
TLX_CLASS_IMPL(TArticleRegimeTransfertEssai)

class TArticleParenteTransfertEssai : public TArticleDbSconetBEENomencLienParente {
    TLX_CLASS(TArticleParenteTransfertEssai, TArticleDbSconetBEENomencLienParente)
public:
    using TArticleDbSconetBEENomencLienParente::TArticleDbSconetBEENomencLienParente;
    static inline int32_t Transferts = 0;
    void Transferer(ComPtr<IErreurStatut>& AErreur) override {
        ++Transferts;
        AErreur = nullptr;
    }
};
TLX_CLASS_IMPL(TArticleParenteTransfertEssai)

namespace {

namespace fne = fichiers_nationaux_essai;

class TBaseTransfertEssai : public TBaseSconetEssai {
public:
    void AdapterDefinitionTable(TDefinitionTable& ADefinition, ComPtr<IErreurStatut>& AErreur) override {
        AErreur = nullptr;
        if (ADefinition.FClasseArticle == &TArticleDbSconetBEENomencRegime::ClassInfo)
            ADefinition.FClasseArticle = &TArticleRegimeTransfertEssai::ClassInfo;
        if (ADefinition.FClasseArticle == &TArticleDbSconetBEENomencLienParente::ClassInfo)
            ADefinition.FClasseArticle = &TArticleParenteTransfertEssai::ClassInfo;
    }
};

std::string RegimesEssai(std::initializer_list<const char*> ACodes) {
    std::string regimes = "<REGIMES>";
    for (const char* c : ACodes)
        regimes += std::string("<REGIME><CODE_REGIME>") + c + "</CODE_REGIME></REGIME>";
    return fne::Fichier(
        "BEE_NOMENCLATURES", "0750001A",
        regimes + "</REGIMES><LIENS_PARENTE><LIEN_PARENTE><CODE_PARENTE>10</CODE_PARENTE></LIEN_PARENTE>"
                  "</LIENS_PARENTE>");
}

struct ResultatTransfertEssai {
    std::vector<String> Journal;
    int32_t Terminaisons;
};

ResultatTransfertEssai TransfererEssai(const std::string& AFichier) {
    fne::TDossierEssai dossier;
    TBaseTransfertEssai base;
    base.AvecTraces = true;
    base.Chemins[u"BEE_NOMENCLATURES"] = dossier.Ecrire("n.xml", AFichier);
    TArticleRegimeTransfertEssai::Transferes.clear();
    TArticleParenteTransfertEssai::Transferts = 0;
    bool abandon;
    ComPtr<IErreurStatut> erreur;
    base.Importer(abandon, erreur);
    return {base.LignesJournal, base.Terminaisons};
}

bool ContientLigne(const std::vector<String>& AJournal, const String& ALigne) {
    return std::find(AJournal.begin(), AJournal.end(), ALigne) != AJournal.end();
}

TEST(TransfertSconet, WarningsAreJournaledSummedUpAndTheNextTableFollows) {
    const ResultatTransfertEssai r = TransfererEssai(RegimesEssai({"A", "W", "B"}));
    EXPECT_EQ(TArticleRegimeTransfertEssai::Transferes, (std::vector<String>{u"A", u"W", u"B"}));
    EXPECT_EQ(TArticleParenteTransfertEssai::Transferts, 1);
    EXPECT_EQ(r.Terminaisons, 1);
    EXPECT_EQ(std::count_if(r.Journal.begin(), r.Journal.end(),
                            [](const String& l) {
                                return l.starts_with(
                                    u"WARNING : TArticleRegimeTransfertEssai - Erreur lors du "
                                    u"transfert vers RavuravoDIR - ");
                            }),
              1);
    EXPECT_TRUE(ContientLigne(r.Journal,
                              u"WARNING : Warning(s) lors du transfert vers Tlx des données de type "
                              u"TTableDbXMLSconet"));
    EXPECT_EQ(r.Journal.back(), u"Le traitement a réussi.");

    const ResultatTransfertEssai propre = TransfererEssai(RegimesEssai({"A"}));
    EXPECT_FALSE(ContientLigne(propre.Journal,
                               u"WARNING : Warning(s) lors du transfert vers Tlx des données de type "
                               u"TTableDbXMLSconet"));
}

TEST(TransfertSconet, AnErrorStopsTheTransfer) {
    const ResultatTransfertEssai r = TransfererEssai(RegimesEssai({"A", "E", "B"}));
    EXPECT_EQ(TArticleRegimeTransfertEssai::Transferes, (std::vector<String>{u"A", u"E"}));
    EXPECT_EQ(TArticleParenteTransfertEssai::Transferts, 0);
    EXPECT_EQ(r.Terminaisons, 0);
    EXPECT_EQ(r.Journal.back(), u"ERREUR : Traitement impossible !");
}

} // namespace
