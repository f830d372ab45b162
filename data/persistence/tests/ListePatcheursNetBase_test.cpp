#include "data/persistence/ListePatcheursNetBase.h"
#include "data/persistence/tests/NetBaseEssai.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "foundation/product/OptionsLibrairies.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

using net_essai::Arbre;

namespace {

// One patcher, given at creation, that notes its runs and may report or raise.
class TListePatcheursEssai : public TListePatcheursNetBase {
    TLX_CLASS(TListePatcheursEssai, TListePatcheursNetBase)
public:
    using TPatcheurs = std::vector<TypePatcheur>;
    TListePatcheursEssai(TBaseXi* ABase, TPatcheurs APatcheurs)
        : TListePatcheursNetBase(ABase), FDeclares(std::move(APatcheurs)) {}

    std::vector<int> Executes;
    std::vector<std::pair<TypeVersion, bool>> Appels;

protected:
    void DeclarerPatcheurs() override {
        for (size_t i = 0; i < FDeclares.size(); ++i) {
            TypeProcedurePatch fct = FDeclares[i].FctPatch;
            const int rang = int(i);
            AjouterPatcheur(FDeclares[i].VersionMin, FDeclares[i].VersionMax, FDeclares[i].Options, [this, rang, fct] {
                Executes.push_back(rang);
                if (fct) fct();
            });
        }
    }

private:
    TPatcheurs FDeclares;
};

TypePatcheur Patcheur(TypeVersion AMin, TypeVersion AMax, TypeOptionsApplicationPatch AOptions = {}) {
    return TypePatcheur{std::move(AMin), std::move(AMax), AOptions, {}};
}

struct TCasPatcheur {
    const char* Cas;
    TypePatcheur Declare;
    TypeVersion Version;
    bool Conversion;
    bool Debug;
    bool Execute;
};

} // namespace

TLX_CLASS_IMPL(TListePatcheursEssai)

// Which declared patcher runs for which base: bounds compared number by number (a prefix is the
// lower), the conversion option widening a bounded patcher and narrowing an unbounded one, the
// debug option holding back even an unbounded one.
TEST(ListePatcheursNetBase, APatcherRunsForTheVersionsOfItsRangeAndItsOptions) {
    const TypeOptionsApplicationPatch conv{OAP_SurConversionBase};
    const TypeOptionsApplicationPatch debug{OAP_DebugSeulement};
    const TCasPatcheur cas[] = {
        {"below 15.0.1.3 for 15.0.1.2", Patcheur({}, {15, 0, 1, 3}), {15, 0, 1, 2}, false, false, true},
        {"below 15.0.1.2 for 15.0.1.2", Patcheur({}, {15, 0, 1, 2}), {15, 0, 1, 2}, false, false, false},
        {"16 to 16.0.1.3 for 16", Patcheur({16}, {16, 0, 1, 3}), {16}, false, false, true},
        {"16 to 16.0.1.3 for 16.0.1.3", Patcheur({16}, {16, 0, 1, 3}), {16, 0, 1, 3}, false, false, false},
        {"16 to 16.0.1.3 for 15.9", Patcheur({16}, {16, 0, 1, 3}), {15, 9}, false, false, false},
        {"below 16 for 16.0.0.0", Patcheur({}, {16}), {16, 0, 0, 0}, false, false, false},
        {"below 16 for an empty version", Patcheur({}, {16}), {}, false, false, true},
        {"bounded, conversion, outside, converting", Patcheur({}, {15}, conv), {20}, true, false, true},
        {"bounded, conversion, outside, not converting", Patcheur({}, {15}, conv), {20}, false, false, false},
        {"bounded, no conversion option, converting", Patcheur({}, {15}), {20}, true, false, false},
        {"unbounded", Patcheur({}, {}), {22, 0, 1, 10}, false, false, true},
        {"unbounded, conversion, not converting", Patcheur({}, {}, conv), {22}, false, false, false},
        {"unbounded, conversion, converting", Patcheur({}, {}, conv), {22}, true, false, true},
        {"only a minimum: bounded, never in range", Patcheur({16}, {}), {17}, false, false, false},
        {"debug only, debug off, unbounded", Patcheur({}, {}, debug), {1}, false, false, false},
        {"debug only, debug off, in range", Patcheur({}, {16}, debug), {15}, false, false, false},
        {"debug only, debug on", Patcheur({}, {}, debug), {1}, false, true, true},
    };
    const bool debugAvant = OptionsLibrairies.debug;
    for (const TCasPatcheur& c : cas) {
        OptionsLibrairies.debug = c.Debug;
        auto liste = TListePatcheursNetBase::Creer<TListePatcheursEssai>(nullptr, TListePatcheursEssai::TPatcheurs{c.Declare});
        ComPtr<IErreur> erreur;
        liste->Appliquer(c.Version, c.Conversion, erreur);
        EXPECT_EQ(liste->Executes.size(), c.Execute ? 1u : 0u) << c.Cas;
        EXPECT_EQ(erreur.get(), nullptr) << c.Cas;
    }
    OptionsLibrairies.debug = debugAvant;
}

// The declaration operations fill the bounds they name and leave the others empty, in order.
TEST(ListePatcheursNetBase, TheDeclarationFormsAppendInOrder) {
    class TListeFormes : public TListePatcheursNetBase {
    public:
        using TListePatcheursNetBase::TListePatcheursNetBase;
        void DeclarerPatcheurs() override {
            AjouterPatcheur({16}, {16, 0, 1, 3}, {}, [] {});
            AjouterPatcheurAvantVersion({15}, {OAP_SurConversionBase}, [] {});
            AjouterPatcheurSansVersion({}, [] {});
        }
    };
    auto liste = TListePatcheursNetBase::Creer<TListeFormes>(nullptr);
    const auto& p = liste->Patcheurs();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].VersionMin, TypeVersion{16});
    EXPECT_EQ(p[0].VersionMax, (TypeVersion{16, 0, 1, 3}));
    EXPECT_TRUE(p[1].VersionMin.Numeros.empty());
    EXPECT_EQ(p[1].VersionMax, TypeVersion{15});
    EXPECT_TRUE(p[1].Options.Contains(OAP_SurConversionBase));
    EXPECT_TRUE(p[2].VersionMin.Numeros.empty() && p[2].VersionMax.Numeros.empty());
}

// Repairs run in declaration order; what they report comes back under the dashes heading, then
// the list's class name; an exception ends the run and leaves the list.
TEST(ListePatcheursNetBase, RepairsRunInOrderTheirErrorsComeBackAndAnExceptionStopsTheRun) {
    TListePatcheursEssai* liste = nullptr;
    auto rapporte = [&] { liste->AjouterErreur(u"réparé"); };
    auto leve = [] { throw std::runtime_error("panne"); };
    auto l = TListePatcheursNetBase::Creer<TListePatcheursEssai>(
        nullptr, TListePatcheursEssai::TPatcheurs{TypePatcheur{{}, {}, {}, rapporte}, Patcheur({}, {}),
                                                  TypePatcheur{{}, {}, {}, rapporte}});
    liste = l.get();
    ComPtr<IErreur> erreur;
    l->Appliquer({22}, false, erreur);
    EXPECT_EQ(l->Executes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Arbre(erreur.get()),
              u"------------------------------------{TListePatcheursEssai{réparé, réparé}}");

    auto arret = TListePatcheursNetBase::Creer<TListePatcheursEssai>(
        nullptr, TListePatcheursEssai::TPatcheurs{Patcheur({}, {}), TypePatcheur{{}, {}, {}, leve}, Patcheur({}, {})});
    EXPECT_THROW(arret->Appliquer({22}, false, erreur), std::runtime_error);
    EXPECT_EQ(arret->Executes, (std::vector<int>{0, 1}));
}

// The report keeps, per message pair, the table's class and the idents of the numbers given that
// designate an article, in the order given.
TEST(ListePatcheursNetBase, TheReportKeepsTheIdentsOfExistingArticlesInTheOrderGiven) {
    auto base = TBaseXi::Creer<TBaseEleves>();
    const uint32_t a = base->Eleves->Ajouter(u"Alix", 12);
    const uint32_t b = base->Eleves->Ajouter(u"Bao", 13);
    TRapportPatcheur rapport;
    rapport.Add(u"Des cours ont été dépositionnés.", u"Repare", {b, 99, a, 0}, base->Eleves);
    ASSERT_EQ(rapport.size(), 1u);
    const auto& [entree, info] = *rapport.begin();
    EXPECT_EQ(entree.MessagePublic, u"Des cours ont été dépositionnés.");
    EXPECT_EQ(entree.MessageDebug, u"Repare");
    EXPECT_EQ(info.ClasseXi, ClassOf<TXiPupilles>());
    EXPECT_EQ(info.Idents,
              (std::vector<uint32_t>{base->Eleves->IdentDeNumero(b), base->Eleves->IdentDeNumero(a)}));
}

namespace {

class ListePatcheursLecture : public NetBase {
protected:
    void SetUp() override {
        NetBase::SetUp();
        FDossier = std::filesystem::temp_directory_path() / ("tlx_patcheurs_" + std::to_string(getpid()));
        std::filesystem::create_directories(FDossier);
        Perso.Fichier.TablesLues = {u"TXiPupilles"};
    }
    void TearDown() override { std::filesystem::remove_all(FDossier); }
    String FichierBase(uint8_t AVersion) {
        std::ofstream(FDossier / "Base.tlx", std::ios::binary) << std::string("\x53\x16", 2) << char(AVersion);
        return FromUtf8((FDossier / "Base.tlx").string());
    }
    std::filesystem::path FDossier;
};

} // namespace

// A read gives each list the file's version and its conversion flag; a list's errors go under
// "PATCHS CORRECTIFS" of the read result, and a list that reports nothing adds nothing.
TEST_F(ListePatcheursLecture, AReadRunsTheListsAndFilesWhatTheyReportUnderItsHeading) {
    TListePatcheursEssai* rapporteur = nullptr;
    auto muet = TListePatcheursNetBase::Creer<TListePatcheursEssai>(BaseXi.get(),
                                                                   TListePatcheursEssai::TPatcheurs{Patcheur({}, {})});
    Perso.Patcheurs = {muet};
    ComPtr<IResultat> resultat;
    Base->LireBase(FichierBase(3), {}, nullptr, resultat);
    EXPECT_EQ(muet->Executes.size(), 1u);
    EXPECT_EQ(resultat.get(), nullptr);
    Base->Fermer(false);

    auto l = TListePatcheursNetBase::Creer<TListePatcheursEssai>(
        BaseXi.get(), TListePatcheursEssai::TPatcheurs{
                          TypePatcheur{{}, {}, {OAP_SurConversionBase}, [&] { rapporteur->AjouterErreur(u"corrigé"); }}});
    rapporteur = l.get();
    Perso.Patcheurs = {l};
    Base->LireBase(FichierBase(3), {}, nullptr, resultat);
    // The file of version 3 is converted by the program of version 3.1.0.0.
    EXPECT_EQ(l->Executes.size(), 1u);
    EXPECT_NE(Arbre(resultat.get()).find(u"PATCHS CORRECTIFS{------------------------------------{TListePatcheursEssai{corrigé}}}"),
              String::npos)
        << ToUtf8(Arbre(resultat.get()));
}
