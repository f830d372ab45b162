// The compaction task over a real base file: its thresholds, its rewrite of a base whose
// journal has grown, and a child process killed with SIGKILL at random moments while it
// commits and compacts, after which the base must open with every acknowledged commit.

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/ListeNetBases.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/tests/JournauxEssai.h"
#include "foundation/rtl/Streams.h"
#include "server/taches/TacheCompactage.h"
#include "server/taches/tests/TachesEssai.h"
#include "storage/tests/BaseEssai.h"
#include "storage/tests/TailleJournalEssai.h"

#include <csignal>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)

using namespace essaitaches;

namespace {

// A file object whose full writes fail as many times as asked.
class TFichierEchecsCompactage : public TFichierNetBase {
public:
    using TFichierNetBase::TFichierNetBase;
    void EcrireTout(TNetBase* ASource, IProgression* AProgression, ComPtr<IResultat>& AResultat,
                    bool AFlag) override {
        ++Ecritures;
        if (Echecs > 0) {
            --Echecs;
            throw EExceptionEcritureFichier(nullptr);
        }
        TFichierNetBase::EcrireTout(ASource, AProgression, AResultat, AFlag);
    }
    int Echecs = 0;
    int Ecritures = 0;
};

// The open bases of the process: the essay bases, published as the list's extension while the
// object lives.
class TBasesOuvertesCompactage : public TObjetInterfacable, public virtual IInstanciateurBase {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IInstanciateurBase)
public:
    TBasesOuvertesCompactage() : TObjetInterfacable(false) {
        Perso.FabriqueFichier = [this](TNetBase* ANet) {
            Fichier = new TFichierEchecsCompactage(ANet, nullptr, u".tlx");
            return Fichier;
        };
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    }
    ~TBasesOuvertesCompactage() override {
        if (TNetBase* net = Liste->GetNetBase(0)) net->Fermer(false);
        Liste->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    }
    void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) override {
        auto* base = TBaseXi::Creer<TBaseXiEssai>(ANumeroBase).release();
        ABaseXi = base;
        ACouple.BaseXi = base;
        ACouple.NetBase =
            TNetBase::Creer<TNetBaseEssai>(ANumeroBase, &Invocateurs, &Perso, TypeModesNetBase{}, base).release();
    }
    int32_t GetValeur() override { return 0; }

    // Base 0 over the file, created or read, with its journal on.
    TNetBase* Ouvrir(const String& ANom, bool ACreer) {
        TNetBase* net = Liste->CreerBase(0, nullptr);
        ComPtr<IResultat> resultat;
        if (ACreer)
            net->CreerFichier(ANom, {2}, nullptr);
        else
            net->LireBase(ANom, {2}, nullptr, resultat);
        net->SetJournalActif(true);
        net->SetCommandesActives(true);
        return net;
    }
    TBaseXiEssai* Base() const { return static_cast<TBaseXiEssai*>(Liste->GetBaseXi(0)); }
    void Ajouter(int32_t AValeur) {
        ComPtr<ITransactionBase> t;
        Base()->DebuterTransaction(false, t);
        Base()->Articles->Ajouter(FromUtf8(std::to_string(AValeur)), AValeur);
        t->Valider();
    }

    TGestionnaireInvocateursMultiples Invocateurs;
    TPersonnalisationEssai Perso;
    TFichierEchecsCompactage* Fichier = nullptr;
    ComPtr<TListeNetBases> Liste{new TListeNetBases(this)};
};

// The file's bytes, without the space an open base holds ahead of its journal.
std::string OctetsDuFichier(const String& ANom) {
    return OctetsJournal(ToUtf8(ANom));
}

// The values the base of the file holds.
std::set<int32_t> ValeursDuFichier(const String& ANom) {
    TPersonnalisationEssai perso;
    TCoupleEssai couple(&perso);
    couple.Lire(ANom);
    std::set<int32_t> valeurs;
    for (uint32_t n : *couple.BaseXi->Articles) valeurs.insert(couple.BaseXi->Articles->Lire(n).Valeur);
    return valeurs;
}

TEST(TacheCompactageSeuils, TheFileIsCompactedPastEitherThreshold) {
    struct TCas {
        int64_t Reference;
        int64_t Taille;
        bool Compacte;
    };
    // 130 % or 2 MiB above the reference, whichever comes first.
    const TCas cas[] = {
        {10000000, 12500000, true}, {10000000, 12000000, false}, {10000000, 12097152, false},
        {10000000, 12097153, true}, {1000000, 1400000, true},    {1000000, 1300000, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Taille);
        EXPECT_EQ(TTacheCompactage::DoitCompacter(c.Reference, c.Taille, 130, 2097152), c.Compacte);
    }
}

class TacheCompactage : public TachesEssai {
protected:
    void SetUp() override {
        TachesEssai::SetUp();
        Nom = Dossier.Nom("compactage.tlx");
        Bases = std::make_unique<TBasesOuvertesCompactage>();
        Bases->Ouvrir(Nom, true);
    }
    void TearDown() override {
        Bases.reset();
        TachesEssai::TearDown();
    }
    int64_t TailleFichier() const { return int64_t(OctetsDuFichier(Nom).size()); }

    TDossierEssai Dossier;
    String Nom;
    std::unique_ptr<TBasesOuvertesCompactage> Bases;
};

TEST_F(TacheCompactage, ABaseWithALongJournalIsRewrittenWhole) {
    TTacheCompactage tache(nullptr, 0, 15, 130, 2097152);
    EXPECT_TRUE(tache.PossedeSauvegardables());
    EXPECT_NEAR(tache.GetDateDebut(), Origine + 15 * Minute, 1e-9);
    tache.SetActive(true);
    const int64_t reference = tache.TailleReference();
    EXPECT_EQ(reference, TailleFichier());
    EXPECT_EQ(tache.Minuterie()->Intervalle(), 15u * 60000u + 45000u);
    for (int32_t i = 1; i <= 200; ++i) Bases->Ajouter(i);
    const int64_t avant = TailleFichier();
    ASSERT_GT(avant, reference * 130 / 100);

    Avancer(16 * Minute);
    tache.Minuterie()->Declencher();
    const int64_t apres = TailleFichier();
    EXPECT_LT(apres, avant);
    EXPECT_EQ(tache.TailleReference(), apres);
    EXPECT_EQ(tache.NombreSauvegardes(), 1);

    // The file holds the whole base and no journal: read back and written again, it is the
    // same bytes.
    const std::string compacte = OctetsDuFichier(Nom);
    Bases.reset();
    std::set<int32_t> attendues;
    for (int32_t i = 1; i <= 200; ++i) attendues.insert(i);
    EXPECT_EQ(ValeursDuFichier(Nom), attendues);
    {
        TPersonnalisationEssai perso;
        TCoupleEssai couple(&perso);
        couple.Lire(Nom);
        ComPtr<IResultat> resultat;
        couple.Net->Ecrire(nullptr, nullptr, resultat);
    }
    EXPECT_EQ(OctetsDuFichier(Nom), compacte);
}

TEST_F(TacheCompactage, ASmallGrowthOrAMissingBaseLeavesTheFileAlone) {
    TTacheCompactage tache(nullptr, 0, 15, 130, 2097152);
    tache.SetActive(true);
    Bases->Ajouter(1);
    const std::string avant = OctetsDuFichier(Nom);
    ComPtr<IErreur> erreur;
    tache.Sauvegarder(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(OctetsDuFichier(Nom), avant);

    TTacheCompactage ailleurs(nullptr, 3, 15, 130, 2097152);
    ailleurs.SetActive(true);
    EXPECT_EQ(ailleurs.TailleReference(), 0);
    EXPECT_FALSE(ailleurs.PeutSauvegarder());
    ailleurs.Sauvegarder(erreur);
    EXPECT_EQ(ailleurs.TailleReference(), 0);
    ailleurs.SetActive(false);
    tache.SetActive(false);
    EXPECT_EQ(tache.TailleReference(), 0);
}

TEST_F(TacheCompactage, AFailedRewriteIsTriedOnceMore) {
    TTacheCompactage tache(nullptr, 0, 15, 101, 1);
    tache.SetActive(true);
    for (int32_t i = 1; i <= 50; ++i) Bases->Ajouter(i);
    const int64_t avant = TailleFichier();
    Bases->Fichier->Echecs = 1;
    Bases->Fichier->Ecritures = 0;
    ComPtr<IErreur> erreur;
    tache.Sauvegarder(erreur);
    EXPECT_EQ(Bases->Fichier->Ecritures, 2);
    EXPECT_LT(TailleFichier(), avant);
    EXPECT_EQ(tache.TailleReference(), TailleFichier());

    // Two failures: the task reports no error, the file keeps its journal and the commits go
    // on; the journal says the compaction failed (a server shows no window).
    Bases->Ajouter(51);
    Bases->Ajouter(52);
    const std::string intact = OctetsDuFichier(Nom);
    Bases->Fichier->Echecs = 2;
    Bases->Fichier->Ecritures = 0;
    {
        TJournauxEnregistresEssai journaux;
        tache.Sauvegarder(erreur);
        ASSERT_EQ(journaux.Lignes.size(), 1u);
        EXPECT_EQ(journaux.Lignes[0].rfind(u"Base|Anomalie|Compactage de la base impossible|", 0), 0u)
            << ToUtf8(journaux.Lignes[0]);
    }
    EXPECT_FALSE(erreur);
    EXPECT_EQ(Bases->Fichier->Ecritures, 2);
    EXPECT_EQ(OctetsDuFichier(Nom), intact);
    Bases->Ajouter(53);
    Bases.reset();
    EXPECT_EQ(ValeursDuFichier(Nom).size(), 53u);
}

TEST_F(TacheCompactage, NoCompactionWhileATransactionIsOpen) {
    TTacheCompactage tache(nullptr, 0, 15, 101, 1);
    tache.SetActive(true);
    for (int32_t i = 1; i <= 50; ++i) Bases->Ajouter(i);
    ComPtr<ITransactionBase> t;
    Bases->Base()->DebuterTransaction(false, t);
    Bases->Base()->Articles->Ajouter(u"annulé", -1);
    const std::string avant = OctetsDuFichier(Nom);
    Avancer(16 * Minute);
    tache.Minuterie()->Declencher();
    EXPECT_EQ(OctetsDuFichier(Nom), avant);
    EXPECT_TRUE(tache.MinuterieRelance()->Active());
    t->Annuler();
    tache.MinuterieRelance()->Declencher();
    EXPECT_LT(int64_t(OctetsDuFichier(Nom).size()), int64_t(avant.size()));
    t = nullptr; // it holds the base, which goes next
    Bases.reset();
    EXPECT_FALSE(ValeursDuFichier(Nom).count(-1));
}

// Killed at random moments -----------------------------------------------------------------------

constexpr int32_t DebutCompactage = -1;
constexpr int32_t FinCompactage = -2;

void EnvoyerCompactage(int ATube, int32_t AValeur) {
    if (::write(ATube, &AValeur, 4) != 4) ::_exit(4);
}

// Commits numbers from the next one on, forever; a compaction check after every fifth commit,
// with thresholds that compact at any growth.
[[noreturn]] void EnfantCompactage(const String& ANom, int ATube) {
    try {
        TBasesOuvertesCompactage bases;
        bases.Ouvrir(ANom, false);
        TTacheCompactage tache(nullptr, 0, 15, 100, 0);
        int32_t numero = int32_t(bases.Base()->Articles->NombreArticles()) + 1;
        for (;; ++numero) {
            bases.Ajouter(numero);
            EnvoyerCompactage(ATube, numero);
            if (numero % 5 == 0) {
                EnvoyerCompactage(ATube, DebutCompactage);
                ComPtr<IErreur> erreur;
                tache.Sauvegarder(erreur);
                EnvoyerCompactage(ATube, FinCompactage);
            }
        }
    } catch (...) {
    }
    ::_exit(3);
}

TEST(TacheCompactageCrash, AKillDuringCompactionLeavesABaseThatOpensWhole) {
    TDossierEssai dossier;
    const String nom = dossier.Nom("crash.tlx");
    // Large enough that a rewrite takes a few milliseconds, for the kills to land inside it.
    constexpr int32_t NombreInitial = 3000;
    {
        TBasesOuvertesCompactage bases;
        bases.Ouvrir(nom, true);
        ComPtr<ITransactionBase> t;
        bases.Base()->DebuterTransaction(false, t);
        for (int32_t i = 1; i <= NombreInitial; ++i) bases.Base()->Articles->Ajouter(u"initial", -i);
        t->Valider();
    }
    std::mt19937 alea(20260301);
    std::set<int32_t> acquittes;
    int tuesPendantCompactage = 0;
    constexpr int NombreTours = 60;
    for (int tour = 0; tour < NombreTours; ++tour) {
        SCOPED_TRACE(tour);
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(tube[0]);
            EnfantCompactage(nom, tube[1]);
        }
        ::close(tube[1]);
        // Two rounds in three aim at a compaction; the others after a few commits.
        const bool viserCompactage = tour % 3 != 0;
        const int commits = int(alea() % 7);
        const useconds_t delai = useconds_t(alea() % 3000);
        int recus = 0;
        bool enCompactage = false;
        bool tue = false;
        auto lire = [&] {
            int32_t valeur = 0;
            if (::read(tube[0], &valeur, 4) != 4) return false;
            if (valeur == DebutCompactage)
                enCompactage = true;
            else if (valeur == FinCompactage)
                enCompactage = false;
            else {
                acquittes.insert(valeur);
                ++recus;
            }
            return true;
        };
        while (!tue && lire()) {
            if (viserCompactage ? enCompactage : recus >= commits) {
                if (delai) ::usleep(delai);
                if (viserCompactage && enCompactage) ++tuesPendantCompactage;
                ::kill(enfant, SIGKILL);
                tue = true;
            }
        }
        while (lire()) {
        }
        ::close(tube[0]);
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        ASSERT_TRUE(tue) << "the child ended by itself";
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);

        std::set<int32_t> presents = ValeursDuFichier(nom);
        ASSERT_EQ(int32_t(std::distance(presents.begin(), presents.lower_bound(0))), NombreInitial);
        presents.erase(presents.begin(), presents.lower_bound(0));
        const int32_t dernier = acquittes.empty() ? 0 : *acquittes.rbegin();
        for (int32_t n : acquittes) ASSERT_TRUE(presents.count(n)) << "acknowledged " << n << " lost";
        for (int32_t n : presents) ASSERT_TRUE(acquittes.count(n) || n == dernier + 1) << "unexpected " << n;
        if (presents.count(dernier + 1)) acquittes.insert(dernier + 1);
    }
    EXPECT_GT(tuesPendantCompactage, NombreTours / 4);
}

} // namespace
