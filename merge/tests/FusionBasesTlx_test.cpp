// The timetable merge run as the administrator's commands drive it, without windows: a source
// base file merged or converted into the open base (number 0 of the list of open bases), the
// source opened at the next free number and closed on every path, refusals with nothing
// written and the run recorded in the open base's information log.

#include "data/persistence/ListeNetBases.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "merge/BaseSourceFusion.h"
#include "merge/ConversionsGrilleFusion.h"
#include "merge/FusionBasesTlx.h"
#include "merge/tests/BaseEcoleFusionEssai.h"
#include "merge/tests/BaseEmploiDuTempsEssai.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "merge/tests/FusionsClassesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "verification/VerificateurBaseBrv.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace essai_fusion_bases_tlx {

// The messages shown, as "title: message"; a handler that raises when asked to.
std::vector<std::string> g_Messages;
// The base current while each message was shown.
std::vector<uint32_t> g_BasesDesMessages;
bool g_MessageLeve = false;
int32_t ReponseMessage(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
    g_Messages.push_back(ToUtf8(ATitre) + ": " + ToUtf8(AMessage));
    g_BasesDesMessages.push_back(NumeroBaseCourante);
    if (g_MessageLeve) throw Exception(u"fenêtre fermée");
    return cReponseMessageSimpleOui;
}

// The open bases: the destination at 0, a source the run opens at the number it asks for.
class TListeBasesDriverEssai : public TObjetInterfacable, public virtual IListeNetBases {
    TLX_CLASS(TListeBasesDriverEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeNetBases)
public:
    explicit TListeBasesDriverEssai(TNetBase* ADestination) : TObjetInterfacable(false) {
        FBases[0] = ADestination;
    }

    TNetBase* CreerBase(int32_t ANumero, IInstanciateurBase*) override {
        ++Creations;
        if (ANumero <= 0 || ANumero >= 4) return nullptr;
        FSource = std::make_unique<TCoupleBrvEssai>();
        FBases[ANumero] = FSource->Net.get();
        return FBases[ANumero];
    }
    void SupprimerBase(int32_t ANumero) override {
        if (ANumero <= 0 || ANumero >= 4 || !FBases[ANumero]) return;
        FBases[ANumero] = nullptr;
        FSource.reset();
    }
    TNetBase* GetNetBase(int32_t ANumero) override {
        return ANumero >= 0 && ANumero < 4 ? FBases[ANumero] : nullptr;
    }
    TBaseXi* GetBaseXi(int32_t ANumero) override {
        TNetBase* base = GetNetBase(ANumero);
        return base ? base->BaseXi() : nullptr;
    }
    int32_t IndiceDeNetBase(TNetBase* ANetBase) override {
        for (int32_t i = 0; i < 4; ++i)
            if (ANetBase && FBases[i] == ANetBase) return i;
        return -1;
    }
    bool NetBaseExiste(int32_t ANumero) override { return GetNetBase(ANumero) != nullptr; }
    bool NetBaseChargee(int32_t ANumero) override { return NetBaseExiste(ANumero); }
    int32_t GetValeurInstanciateur() override { return 0; }
    IInstanciateurBase* GetInstanciateur() override { return nullptr; }
    TPublisherListeBases* GetPublisher() override { return nullptr; }
    bool NetBaseModifiee(int32_t) override { return false; }
    String NomCourtNetBase(int32_t) override { return {}; }
    String NomAffichageNetBase(int32_t) override { return {}; }
    String RepertoireNetBase(int32_t) override { return {}; }
    int32_t PremierNumeroLibre() override { return 1; }
    void Vider() override {}

    // Another open base holding a number.
    void Occuper(int32_t ANumero, TNetBase* ABase) { FBases[ANumero] = ABase; }
    bool SourceOuverte() const { return FSource != nullptr || FBases[1] || FBases[2] || FBases[3]; }

    int32_t Creations = 0;

private:
    TNetBase* FBases[4] = {};
    std::unique_ptr<TCoupleBrvEssai> FSource;
};
inline TLX_CLASS_IMPL(TListeBasesDriverEssai)

    using TJournalEssai = std::vector<std::pair<TypeInfoBaseOperation, TypeInfoBaseResultatOperation>>;

// The open base in a list of open bases registered for the object's life, current, and the
// messages caught.
struct TOuvertureDriverEssai {
    explicit TOuvertureDriverEssai(TCoupleBrvEssai& ADestination) : Destination(ADestination) {
        g_Messages.clear();
        g_BasesDesMessages.clear();
        g_MessageLeve = false;
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, &Liste);
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        EmpilerNumeroBaseCourante();
        SetNumeroBaseCourante(0);
    }
    ~TOuvertureDriverEssai() {
        DepilerNumeroBaseCourante();
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        g_MessageLeve = false;
    }
    TOuvertureDriverEssai(const TOuvertureDriverEssai&) = delete;
    TOuvertureDriverEssai& operator=(const TOuvertureDriverEssai&) = delete;

    // A base written to its file and closed, ready to be opened by a run.
    static String Fichier(TBaseBrvFusionEssai& ASource) {
        ASource.Couple.Enregistrer();
        ASource.Couple.Net->Fermer(false);
        return ASource.Dossier.Nom("ecole.tlx");
    }
    // The open base's articles, table by table, but for its information log.
    std::vector<uint32_t> Contenu() const {
        std::vector<uint32_t> nombres;
        TNetBase* net = Destination.Net.get();
        for (int32_t i = 0; i < net->NombreNetTables(); ++i) {
            TXiClientServeur_* table = net->GetNetTableParNum(i)->Table();
            if (table && table != Destination.BaseXi->Informations)
                nombres.push_back(TXi::NombreArticles(table));
        }
        return nombres;
    }
    static TJournalEssai JournalDe(TBaseXiBrvEssai* ABase) {
        TJournalEssai lignes;
        TXiInformationBase* t = ABase->Informations;
        std::vector<uint32_t> numeros;
        t->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            TypeInformationBase i{};
            t->LireArticle(n, i);
            lignes.emplace_back(i.Operation, i.ResultatOperation);
        }
        return lignes;
    }
    TJournalEssai Journal() const { return JournalDe(Destination.BaseXi.get()); }

    TCoupleBrvEssai& Destination;
    TListeBasesDriverEssai Liste{Destination.Net.get()};
    ComPtr<IPileGestionMessageSimple> Pile{new TPileGestionMessageSimple(
        ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&ReponseMessage, false, nullptr))
            .get())};
};

// A source and an open base, both with every service of a loaded base.
struct TBasesDriverEssai {
    String FichierSource() { return TOuvertureDriverEssai::Fichier(Source); }
    std::vector<uint32_t> Contenu() const { return Ouverture.Contenu(); }
    TJournalEssai Journal() const { return Ouverture.Journal(); }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    TOuvertureDriverEssai Ouverture{Destination.Couple};
    TListeBasesDriverEssai& Liste = Ouverture.Liste;
};

uint32_t NouvelleMatiere(TBaseXiBrv* B, const String& ALibelle) {
    TypeMatiere m{};
    B->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    m.Code = ALibelle;
    return B->XiMatiere()->CreerArticle(m);
}
bool AvecMatiere(TBaseXiBrv* B, const String& ALibelle) {
    TypeMatiere m{};
    m.Libelle = ALibelle;
    m.Code = ALibelle;
    return B->XiMatiere()->IndexLibelleCode->ChercherPremier(m, 0) != 0;
}
void NouveauDecoupage(TBaseBrvFusionEssai& B, TypeModeleCalendrier AModele) {
    TXiCalendrier* t = B.Base()->XiCalendrier();
    TypeCalendrier c{t->ProchainIdent(), u"Découpage", AModele, 1};
    t->CreerArticleSansControle(c);
}

} // namespace essai_fusion_bases_tlx

using namespace essai_fusion_bases_tlx;

TEST(FusionBasesTlx, AMergeCarriesTheSourceAndRecordsItsSuccess) {
    TBasesDriverEssai b;
    NouvelleMatiere(b.Source.Base(), u"Latin");
    ASSERT_TRUE(FusionnerBaseOuverte(b.FichierSource())) << (g_Messages.empty() ? "" : g_Messages.back());
    EXPECT_TRUE(AvecMatiere(b.Destination.Base(), u"Latin"));
    EXPECT_EQ(b.Journal(), (TJournalEssai{{IBO_Fusion, IBR_Ok}}));
    EXPECT_FALSE(b.Liste.SourceOuverte());
    EXPECT_EQ(NumeroBaseCourante, 0u);
}

// Headless, the options keep their defaults: every meeting session of the source is chosen.
TEST(FusionBasesTlx, AHeadlessMergeTakesEveryMeetingSession) {
    TBasesDriverEssai b;
    TBaseXiBrv* src = b.Source.Base();
    ASSERT_GT(src->XiPeriodeCalendrier()->NombreArticles(), 0u);
    uint32_t periode = 0;
    for (uint32_t n : *src->XiPeriodeCalendrier()) {
        periode = n;
        break;
    }
    TypeSessionRencontre session{};
    src->XiSessionRencontre()->RemplirArticleDefaut(session);
    session.Ident = src->XiSessionRencontre()->ProchainIdent();
    session.Libelle = u"Rencontres de janvier";
    session.NumeroPeriodeCalendrier = periode;
    src->XiSessionRencontre()->CreerArticleSansControle(session);
    const uint32_t avant = b.Destination.Base()->XiSessionRencontre()->NombreArticles();
    ASSERT_TRUE(FusionnerBaseOuverte(b.FichierSource())) << (g_Messages.empty() ? "" : g_Messages.back());
    EXPECT_EQ(b.Destination.Base()->XiSessionRencontre()->NombreArticles(), avant + 1);
}

// Headless, the sessions are those the options offer: a base of last year merged into this
// year's takes none of its council and meeting sessions, whose days this year does not hold,
// rather than a session fitted into the year that ends before it starts, holds no place and has
// its councils' unavailabilities run past it.
TEST(FusionBasesTlx, AHeadlessMergeOfLastYearsBaseTakesNoneOfItsSessions) {
    TBaseBrvFusionEssai source, destination;
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(source.Base());
    base_ecole_fusion_essai::NumeroEtablissement(source.Base());
    base_ecole_fusion_essai::RemplirEcole(source);
    ASSERT_GT(source.Base()->XiSessionConseil()->NombreArticles(), 0u);
    ASSERT_GT(source.Base()->XiIndisponibiliteConseil()->NombreArticles(), 0u);
    TBaseEmploiDuTempsEssai::GrilleEtAnnee(destination.Base());
    base_ecole_fusion_essai::NumeroEtablissement(destination.Base());
    TParametresAnnee* annee = destination.Base()->ParametresAnnee();
    annee->SetPremiereEtDerniereDate(true, annee->DerniereDate() + 364, annee->PremiereDate() + 364);
    TOuvertureDriverEssai ouverture(destination.Couple);
    const String fichier = TOuvertureDriverEssai::Fichier(source);

    ASSERT_TRUE(FusionnerBaseOuverte(fichier)) << (g_Messages.empty() ? "" : g_Messages.back());
    TBaseXiBrv* d = destination.Base();
    EXPECT_GT(d->XiEleve()->NombreArticles(), 0u) << "the rest of the school came in";
    for (TXiClientServeur_* table : std::initializer_list<TXiClientServeur_*>{
             d->XiSessionConseil(), d->XiConseilDeClasse(), d->XiIndisponibiliteConseil(),
             d->XiIndisponibiliteParticipantConseil(), d->XiSessionRencontre(), d->XiRencontre()})
        EXPECT_EQ(table->NombreArticles(), 0u) << ToUtf8(table->ClassName());
    auto verificateur =
        TVerificateurBase::Creer<TVerificateurBaseBrv>(d, false, TypeOptionsVerification{OV_AvecMessage});
    ComPtr<IErreur> resultat;
    verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
    EXPECT_EQ(ToUtf8(TexteResultats(resultat.get(), true, u"\n")), "");
}

// Headless, there is no report to point to: the message gives each article's reason, and the
// duplicates' words only when an article was nothing but a duplicate.
TEST(FusionBasesTlx, AHeadlessMergeTellsWhyAnArticleWasLeftOut) {
    TBasesDriverEssai b;
    TBaseXiBrvEssai* src = b.Source.Base();
    TDateTime debut, fin;
    src->ParametresAnnee()->DatesDuDomaine(CDomainePlein, debut, fin);
    TypeRelationRessourceEleve l{};
    src->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
    l.GenreRessource = Classe;
    l.NumeroRessource = TClassesEssai::Classe(b.Source, u"3A");
    l.NumeroEleve = conseils_essai::Eleve(*src, u"Bob");
    l.DateDebut = TDateTime(debut.Valeur + 200);
    l.DateFin = fin;
    ASSERT_NE(src->XiRelationRessourceEleve()->CreerArticle(l), 0u);
    // The destination's year ends before the membership starts.
    TParametresAnnee* annee = b.Destination.Base()->ParametresAnnee();
    const TDateTime finDest(debut.Valeur + 120);
    annee->SetPremiereEtDerniereDate(true, finDest, debut);

    FusionnerBaseOuverte(b.FichierSource());
    const std::string attendu =
        ": Des données n'ont pas pu être fusionnées :\r\nArticle non fusionné, l'inscription de Bob à la classe 3A du " +
        ToUtf8(DateToStr(l.DateDebut)) + " au " + ToUtf8(DateToStr(fin)) + " : Les dates sont hors de l'année scolaire (du " +
        ToUtf8(DateToStr(debut)) + " au " + ToUtf8(DateToStr(finDest)) + ")";
    EXPECT_NE(std::find(g_Messages.begin(), g_Messages.end(), attendu), g_Messages.end())
        << (g_Messages.empty() ? "" : g_Messages.back());
    for (const std::string& m : g_Messages) EXPECT_EQ(m.find("doublon"), std::string::npos) << m;

    // The words of the duplicates stay for articles that were nothing else, after the reasons.
    using fusion_bases_tlx::MessageNonFusionnes;
    EXPECT_EQ(MessageNonFusionnes({u"Article non fusionné"}, u"D"), u"D");
    EXPECT_EQ(MessageNonFusionnes({u"Article non fusionné", u"R"}, u"D"),
              u"Des données n'ont pas pu être fusionnées :\r\nR\r\nD");
    const std::vector<String> douze(12, u"R");
    EXPECT_EQ(MessageNonFusionnes(douze, u"D"), u"Des données n'ont pas pu être fusionnées :" +
                                                    [] {
                                                        String r;
                                                        for (int i = 0; i < 10; ++i) r += u"\r\nR";
                                                        return r;
                                                    }() +
                                                    u"\r\n… et 2 autres");
}

TEST(FusionBasesTlx, IncompatibleBasesAreRefusedWithNothingWrittenAndAFailedMergeRecorded) {
    const std::string impossible = "Fusion impossible !: ";
    struct {
        const char* Cas;
        std::function<void(TBaseBrvFusionEssai&, TBaseBrvFusionEssai&)> Preparer;
        std::string Message;
    } cas[] = {
        {"other first day of the week",
         [](TBaseBrvFusionEssai& S, TBaseBrvFusionEssai& D) {
             S.Base()->Grille->SetPremierJourSemaine((D.Base()->Grille->PremierJourSemaine() + 1) % 7);
         },
         impossible + ToUtf8(fusion_bases_tlx::RS_PremiersJoursDifferents)},
        {"other grid",
         [](TBaseBrvFusionEssai& S, TBaseBrvFusionEssai&) {
             S.Base()->Grille->SetDureeSequence(DureeDepuisEntierSurEntier(55, 1440));
         },
         impossible + ToUtf8(fusion_bases_tlx::RS_GrillesDifferentes)},
        {"terms against half-years",
         [](TBaseBrvFusionEssai& S, TBaseBrvFusionEssai& D) {
             NouveauDecoupage(S, TypeModeleCalendrier::Semestriel);
             NouveauDecoupage(D, TypeModeleCalendrier::Trimestriel);
         },
         impossible + "Les découpages en période de chaque base doivent être identiques."},
    };
    for (auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TBasesDriverEssai b;
        NouvelleMatiere(b.Source.Base(), u"Latin");
        c.Preparer(b.Source, b.Destination);
        const String fichier = b.FichierSource();
        const std::vector<uint32_t> avant = b.Contenu();
        EXPECT_FALSE(FusionnerBaseOuverte(fichier));
        EXPECT_EQ(g_Messages, std::vector<std::string>{c.Message});
        EXPECT_EQ(b.Contenu(), avant);
        EXPECT_FALSE(AvecMatiere(b.Destination.Base(), u"Latin"));
        EXPECT_EQ(b.Journal(), (TJournalEssai{{IBO_Fusion, IBR_Echec}}));
        EXPECT_FALSE(b.Liste.SourceOuverte());
    }
}

TEST(FusionBasesTlx, FilesRefusedBeforeAnythingOpens) {
    TBasesDriverEssai b;
    const String propre = b.Destination.Couple.Net->NomFichier();
    const String structures = b.Source.Dossier.Nom("prevision.str.tlx");
    const String absente = b.Source.Dossier.Nom("absente.tlx");
    const struct {
        const char* Cas;
        String Fichier;
        std::string Message;
    } cas[] = {
        {"the open base's own file", propre, ToUtf8(fusion_bases_tlx::RS_BaseOuverte)},
        {"a structural forecast, in lower case", structures, ToUtf8(fusion_bases_tlx::RS_BaseStructures)},
        {"a missing file", absente, "La base " + ToUtf8(absente) + " n'existe pas"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        g_Messages.clear();
        EXPECT_FALSE(FusionnerBaseOuverte(c.Fichier));
        EXPECT_EQ(g_Messages, std::vector<std::string>{": " + c.Message});
    }
    EXPECT_EQ(b.Liste.Creations, 0);
    EXPECT_TRUE(b.Journal().empty());
}

TEST(FusionBasesTlx, ARunThatRaisesStillClosesTheSourceAndRecordsTheFailure) {
    TBasesDriverEssai b;
    NouveauDecoupage(b.Source, TypeModeleCalendrier::Semestriel);
    NouveauDecoupage(b.Destination, TypeModeleCalendrier::Trimestriel);
    const String fichier = b.FichierSource();
    g_MessageLeve = true; // the calendars' merger raises while it refuses
    EXPECT_THROW(FusionnerBaseOuverte(fichier), Exception);
    EXPECT_EQ(b.Liste.Creations, 1);
    EXPECT_FALSE(b.Liste.SourceOuverte());
    EXPECT_EQ(NumeroBaseCourante, 0u);
    EXPECT_EQ(b.Journal(), (TJournalEssai{{IBO_Fusion, IBR_Echec}}));
}

TEST(FusionBasesTlx, WithEveryNumberTakenNothingOpens) {
    TBasesDriverEssai b;
    TBaseBrvFusionEssai autres[3];
    for (int32_t n = 1; n < 4; ++n) b.Liste.Occuper(n, autres[n - 1].Couple.Net.get());
    const String fichier = b.FichierSource();
    EXPECT_FALSE(FusionnerBaseOuverte(fichier));
    EXPECT_FALSE(ConvertirBaseOuverte(fichier, 1.0, 0));
    EXPECT_EQ(b.Liste.Creations, 0);
    EXPECT_TRUE(b.Journal().empty());
    for (int32_t n = 1; n < 4; ++n) b.Liste.Occuper(n, nullptr);
}

namespace essai_fusion_bases_tlx {
// The destination's import service, whose clean-up at the end of every run raises.
class TImportationLeveeEssai : public TObjetInterfacable, public virtual IServiceGestionImportation {
    TLX_CLASS(TImportationLeveeEssai, TObjetInterfacable)
    TLX_INTERFACES(IServiceGestionImportation)
public:
    TImportationLeveeEssai() : TObjetInterfacable(false) {}
    void VerouillerLeVerificateur() override {}
    void DeverouillerLeVerificateur() override {}
    void SupprimerLesArticlesOrphelins() override { throw Exception(u"nettoyage impossible"); }
};
inline TLX_CLASS_IMPL(TImportationLeveeEssai)
// The destination's statistics settings, which refuse any change.
class TStatistiquesRefuseesEssai : public TObjetInterfacable, public virtual IServiceParametresStatistiques {
    TLX_CLASS(TStatistiquesRefuseesEssai, TObjetInterfacable)
    TLX_INTERFACES(IServiceParametresStatistiques)
public:
    TStatistiquesRefuseesEssai() : TObjetInterfacable(false) {}
    void ModifierCompterTrousAutourDPProf(bool) override { throw Exception(u"Valeur refusée"); }
    void ModifierCompterTrousAutourDPClasse(bool) override { throw Exception(u"Valeur refusée"); }
};
inline TLX_CLASS_IMPL(TStatistiquesRefuseesEssai)
} // namespace essai_fusion_bases_tlx

TEST(FusionBasesTlx, AConversionThatRaisesIsRecordedFailedAndClosesTheSource) {
    TImportationLeveeEssai importation; // outlives the base that holds it
    TBasesDriverEssai b;
    b.Destination.Liste->GetProxy(IServiceGestionImportation::IID)->SetService(&importation);
    const String fichier = b.FichierSource();
    EXPECT_THROW(ConvertirBaseOuverte(fichier, 1.0, 0), Exception);
    EXPECT_EQ(b.Liste.Creations, 1);
    EXPECT_FALSE(b.Liste.SourceOuverte());
    EXPECT_EQ(NumeroBaseCourante, 0u);
    EXPECT_EQ(b.Journal(), (TJournalEssai{{IBO_ConversionGrilleHoraire, IBR_Echec}}));
    EXPECT_DOUBLE_EQ(conversions_grille_fusion::RapportConversionDureeEnCours(), 1.0);
}

// A conversion that raises leaves the open base's year and information log as they were: what
// it gives the base before its tables (the source's dates, a log of its own) is undone with them.
TEST(FusionBasesTlx, AConversionThatRaisesLeavesTheOpenBasesYearAndLog) {
    TImportationLeveeEssai importation; // outlives the base that holds it
    TBasesDriverEssai b;
    b.Destination.Liste->GetProxy(IServiceGestionImportation::IID)->SetService(&importation);
    TParametresAnnee* source = b.Source.Base()->ParametresAnnee();
    source->SetPremiereEtDerniereDate(true, source->DerniereDate() + 364, source->PremiereDate() + 364);
    uint32_t numero = 0;
    b.Destination.Service<IServiceInformationBase>()->Creer(IBO_Fusion, numero);
    const TParametresAnnee* annee = b.Destination.Base()->ParametresAnnee();
    const double premiere = annee->PremiereDate(), derniere = annee->DerniereDate();
    const String fichier = b.FichierSource();

    EXPECT_THROW(ConvertirBaseOuverte(fichier, 1.0, 0), Exception);
    EXPECT_EQ(double(annee->PremiereDate()), premiere);
    EXPECT_EQ(double(annee->DerniereDate()), derniere);
    EXPECT_EQ(b.Journal(), (TJournalEssai{{IBO_Fusion, IBR_Ok}, {IBO_ConversionGrilleHoraire, IBR_Echec}}));
    EXPECT_FALSE(b.Destination.Base()->EnTransaction());
}

// A conversion whose parameter groups cannot be carried (a setting the open base refuses) converts
// no table: it fails, is recorded as failed and leaves the open base as it was, so that the
// caller does not save it as converted.
TEST(FusionBasesTlx, AConversionWhoseSettingsAreRefusedFailsWithNothingWritten) {
    TStatistiquesRefuseesEssai statistiques; // outlives the base that holds it
    TBasesDriverEssai b;
    b.Destination.Liste->GetProxy(IServiceParametresStatistiques::IID)->SetService(&statistiques);
    NouvelleMatiere(b.Source.Base(), u"Latin");
    TParametresAnnee* source = b.Source.Base()->ParametresAnnee();
    source->SetPremiereEtDerniereDate(true, source->DerniereDate() + 364, source->PremiereDate() + 364);
    const TParametresAnnee* annee = b.Destination.Base()->ParametresAnnee();
    const double premiere = annee->PremiereDate();
    const String fichier = b.FichierSource();
    const std::vector<uint32_t> avant = b.Contenu();

    EXPECT_FALSE(ConvertirBaseOuverte(fichier, 1.0, 0));
    EXPECT_EQ(b.Contenu(), avant);
    EXPECT_FALSE(AvecMatiere(b.Destination.Base(), u"Latin"));
    EXPECT_EQ(double(annee->PremiereDate()), premiere);
    EXPECT_EQ(b.Journal(), (TJournalEssai{{IBO_ConversionGrilleHoraire, IBR_Echec}}));
    EXPECT_FALSE(b.Destination.Base()->EnTransaction());
    EXPECT_FALSE(b.Liste.SourceOuverte());
}

TEST(FusionBasesTlx, AConversionLeavesOnlyItsOwnEntryInTheInformationLog) {
    TBasesDriverEssai b;
    uint32_t numero = 0;
    b.Destination.Service<IServiceInformationBase>()->Creer(IBO_Fusion, numero);
    NouvelleMatiere(b.Source.Base(), u"Latin");
    ASSERT_TRUE(ConvertirBaseOuverte(b.FichierSource(), 1.5, 1));
    EXPECT_TRUE(AvecMatiere(b.Destination.Base(), u"Latin"));
    EXPECT_EQ(b.Journal(), (TJournalEssai{{IBO_ConversionGrilleHoraire, IBR_Ok}}));
    EXPECT_FALSE(b.Liste.SourceOuverte());
    EXPECT_DOUBLE_EQ(conversions_grille_fusion::RapportConversionDureeEnCours(), 1.0);
}

// The source's configuration, national administration, statistics and solver settings, the
// teachers' workload and the year's fortnights and number of weeks come with it.
TEST(FusionBasesTlx, AConversionCarriesTheSourcesParameterGroups) {
    TBasesDriverEssai b;
    TBaseXiBrv* src = b.Source.Base();
    src->ParametresConfiguration()->SetGestionParEleves(true);
    src->ParametresConfiguration()->SetAfficherSequences(true);
    src->ParametresConfiguration()->SetCommentaireBase(u"Base du lycée");
    src->ParametresGEP()->SetConformiteMEFSDepuisGEP(true);
    src->ParametresStatistiques()->SetCompterTrousAutourDPClasse(
        !b.Destination.Base()->ParametresStatistiques()->CompterTrousAutourDPClasse());
    const bool trous = src->ParametresStatistiques()->CompterTrousAutourDPClasse();
    src->ParametresCalculateur()->SetMaxContraintesParRessource(7);
    src->ParametresCalculateur()->SetRegrouperAutourDemiPension(true);
    src->ParametresRessources()->SetQuotiteProfesseurParDefaut(TypeDuree(18.0 / 24));
    TypeDomaine impaires;
    for (uint32_t semaine = 1; semaine <= 52; semaine += 2) impaires.AjouterIntervalle(semaine, semaine);
    src->ParametresAnnee()->SetDomaineFrequence(QZ1, impaires);
    src->ParametresAnnee()->SetCouleurFrequence(QZ1, 0x00FF00);
    src->ParametresAnnee()->SetFrequencesActives(
        !b.Destination.Base()->ParametresAnnee()->FrequencesActives());
    const bool actives = src->ParametresAnnee()->FrequencesActives();
    src->ParametresAnnee()->SetNombreSemaines(40);
    TypeMotDePasseChiffre consultation;
    consultation.DeChaine(u"consultation");
    src->ParametresMonoposte()->SetMotDePasse(consultation, 2);
    ASSERT_TRUE(ConvertirBaseOuverte(b.FichierSource(), 1.0, 0)) << (g_Messages.empty() ? "" : g_Messages.back());
    TBaseXiBrv* dest = b.Destination.Base();
    EXPECT_TRUE(dest->ParametresConfiguration()->Valeurs().GestionParEleves);
    EXPECT_TRUE(dest->ParametresConfiguration()->Valeurs().AfficherSequences);
    EXPECT_EQ(dest->ParametresConfiguration()->Valeurs().CommentaireBase, u"Base du lycée");
    EXPECT_TRUE(dest->ParametresGEP()->ConformiteMEFSDepuisGEP());
    EXPECT_EQ(dest->ParametresStatistiques()->CompterTrousAutourDPClasse(), trous);
    EXPECT_EQ(dest->ParametresCalculateur()->Valeurs().MaxContraintesParRessource, 7u);
    EXPECT_TRUE(dest->ParametresCalculateur()->Valeurs().RegrouperAutourDemiPension);
    EXPECT_NEAR(double(dest->ParametresRessources()->GetQuotiteProfesseurParDefaut()), 18.0 / 24, 1e-9);
    EXPECT_TRUE(dest->ParametresAnnee()->DomainesFrequences()[QZ1] == impaires);
    EXPECT_EQ(dest->ParametresAnnee()->CouleurFrequence(QZ1), 0x00FF00);
    EXPECT_EQ(dest->ParametresAnnee()->FrequencesActives(), actives);
    EXPECT_EQ(dest->ParametresAnnee()->NombreSemaines(), 40);
    EXPECT_TRUE(dest->ParametresMonoposte()->MemesValeurs(*src->ParametresMonoposte())) << "the passwords";
}

// Onto a grid of half-hour places from one of hour places: the lunch break and its services,
// the half-day's limit, each at the time it had (moved by the sequences added at the start of
// the day); the free half-days and the lunch days by weekday, onto a destination that does not
// work on the first day.
TEST(FusionBasesTlx, AConversionCarriesTheGridSettingsOntoTheNewGrid) {
    const struct {
        const char* Cas;
        int32_t SequencesDebut;
        uint32_t Decalage; // destination places added at the start of the day
    } cas[] = {{"the same start", 0, 0}, {"one sequence added before", 1, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TBasesDriverEssai b;
        TParametresGrille& src = *b.Source.Base()->ParametresGrille();
        src.ChargerDecoupage(10, 1);
        src.ChargerDureeSequence(TypeDuree(1.0 / 24));
        src.SetDemiPensionDebutFin(4, 6);
        src.SetDemiPensionServiceDebutFin(0, 4, 5);
        src.SetDemiPensionServiceDebutFin(1, 5, 9); // ends past the break
        src.SetDemiPensionActivations(true, false);
        src.SetPlaceDemiJourneeAbsence(5);
        const uint32_t mercredi = src.NombreJoursOuvresParmi(src.JourSemaineEnJourGrille(4));
        src.SetJoursLibres(ApresMidi, mercredi, true);
        src.SetJoursConcernesDemiPension(mercredi, true);
        // The hours: each hour place from 8:00.
        TParametresLibelle& heures = *b.Source.Base()->ParametresLibelle();
        heures.ReinitialiserLibellesHoraire();
        heures.SetLibelleSemaineA(u"Semaine paire");
        heures.SetStrSequence(0, u"M1");
        for (uint32_t p = 0; p < 10; ++p) {
            heures.SetHeureLibelleHoraire(H_Debut, p, (8.0 + p) / 24);
            heures.SetHeureLibelleHoraire(H_Fin, p, (9.0 + p) / 24);
        }
        src.SetInterClassePlace(1, 2);   // after the third hour
        src.SetInterClassePlace(2, 255); // none
        TParametresSite& sites = *b.Source.Base()->ParametresSite();
        sites.SetActivationPause(2, true);
        sites.SetPositionPause(1, 3);
        sites.SetPositionPause(2, 12); // past the new day's end
        sites.SetMaxChangementsProfs(2);
        TParametresGrille& dest = *b.Destination.Base()->ParametresGrille();
        dest.ChargerDecoupage(11, 2);
        dest.ChargerDureeSequence(TypeDuree(1.0 / 24));
        TypeJoursOuvres jours = dest.JoursOuvres();
        jours[dest.JourSemaineEnJourGrille(2)] = false; // no Monday
        dest.ChargerJoursOuvres(jours);
        b.Destination.Base()->ParametresLibelle()->ReinitialiserLibellesHoraire();
        const uint32_t mercrediDest = dest.NombreJoursOuvresParmi(dest.JourSemaineEnJourGrille(4));
        ASSERT_NE(mercredi, mercrediDest);

        ASSERT_TRUE(ConvertirBaseOuverte(b.FichierSource(), 1.0, c.SequencesDebut));
        const TParametresGrille& g = *b.Destination.Base()->ParametresGrille();
        EXPECT_EQ(g.DemiPension().FDebutDemiPension, 8 + c.Decalage);
        EXPECT_EQ(g.DemiPension().FFinDemiPension, 12 + c.Decalage);
        EXPECT_EQ(g.DemiPension().FServices[0].FDebutService, 8 + c.Decalage);
        EXPECT_EQ(g.DemiPension().FServices[0].FFinService, 10 + c.Decalage);
        EXPECT_EQ(g.DemiPension().FServices[1].FFinService, 12 + c.Decalage) << "kept within the break";
        EXPECT_TRUE(g.DemiPension().FActivation);
        EXPECT_EQ(g.PlaceDemiJourneeAbsence(), 10 + c.Decalage);
        EXPECT_TRUE(g.JoursLibres()[ApresMidi][mercrediDest]);
        EXPECT_FALSE(g.JoursLibres()[ApresMidi][mercredi]);
        EXPECT_TRUE(g.JoursConcernesDemiPension(mercrediDest));
        // A half-hour place that starts or ends on the hour has the hour; one sequence added
        // before starts an hour earlier; the places after the old day go on by the hour.
        const TParametresLibelle& l = *b.Destination.Base()->ParametresLibelle();
        const auto heure = [&](TypePositionPlage APosition, uint32_t APlace) {
            return double(l.GetHeureLibelleHoraire(APosition, APlace)) * 24;
        };
        EXPECT_EQ(l.LibelleSemaineA(), u"Semaine paire");
        EXPECT_EQ(l.GetStrSequence(uint32_t(c.SequencesDebut)), u"M1")
            << "the first sequence's name on the one it became";
        EXPECT_NEAR(heure(H_Debut, 6 + c.Decalage), 11.0, 1e-6);
        EXPECT_NEAR(heure(H_Fin, 7 + c.Decalage), 12.0, 1e-6);
        EXPECT_NEAR(heure(H_Debut, 7 + c.Decalage), 11.5, 1e-6) << "a half hour no source place starts on";
        EXPECT_NEAR(heure(H_Fin, 6 + c.Decalage), 11.5, 1e-6);
        EXPECT_FALSE(l.GetStrSequence(g.SequencesParJour() - 1).empty()) << "the longer day's last sequence has a name";
        if (c.Decalage) {
            EXPECT_NEAR(heure(H_Debut, 0), 7.0, 1e-6);
            EXPECT_NEAR(heure(H_Fin, 1), 8.0, 1e-6);
        } else {
            EXPECT_NEAR(heure(H_Debut, 20), 18.0, 1e-6);
            EXPECT_NEAR(heure(H_Fin, 21), 19.0, 1e-6);
        }
        EXPECT_EQ(g.InterClasse().FPlace[0], 5 + c.Decalage);
        EXPECT_EQ(g.InterClasse().FPlace[1], 255);
        const TParametresSite& s = *b.Destination.Base()->ParametresSite();
        EXPECT_EQ(s.PositionPause(1), 6 + c.Decalage);
        EXPECT_EQ(s.PositionPause(2), g.PlacesParJour() - 1) << "kept inside the day";
        EXPECT_TRUE(s.ActivationPause(2));
        EXPECT_EQ(s.MaxChangementsProfs(), 2u);
    }
}

// A source without a lunch break puts every service past the end of the day; a half-day limit
// beyond the new day falls back to its middle and one sequence.
TEST(FusionBasesTlx, AConversionWithoutLunchBreakPutsTheServicesPastTheDay) {
    TBasesDriverEssai b;
    TParametresGrille& src = *b.Source.Base()->ParametresGrille();
    src.ChargerDecoupage(10, 1);
    src.SetDemiPensionDebutFin(0, 0);
    src.SetPlaceDemiJourneeAbsence(9);
    TParametresGrille& dest = *b.Destination.Base()->ParametresGrille();
    dest.ChargerDecoupage(6, 1);
    ASSERT_TRUE(ConvertirBaseOuverte(b.FichierSource(), 1.0, 0));
    const TParametresGrille& g = *b.Destination.Base()->ParametresGrille();
    for (const TypeServiceDemiPension& service : g.DemiPension().FServices) {
        EXPECT_EQ(service.FDebutService, 6u);
        EXPECT_EQ(service.FFinService, 7u);
    }
    EXPECT_EQ(g.PlaceDemiJourneeAbsence(), 4u);
}

namespace essai_fusion_bases_tlx {
// The checks of the conformity mode on two bases, without files.
class TFusionBasesTlxEssai : public TFusionBasesTlx {
public:
    using TFusionBasesTlx::SetParametresFusion;
    using TFusionBasesTlx::TFusionBasesTlx;
};
struct TVerificationEssai {
    explicit TVerificationEssai(TypeContextesFusion AContextes) : Parametres(MF_Fusion, &Record) {
        Record.Initialiser();
        Record.ContextesFusion = AContextes;
        Parametres.SetModeEnCours(MF_TestConformite);
    }
    // True when the two grids may be merged.
    bool GrillesCompatibles() {
        auto fusion =
            TFusionBases::Creer<TFusionBasesTlxEssai>(Source.Couple.Net.get(), Destination.Couple.Net.get());
        fusion->SetParametresFusion(&Parametres);
        const bool compatibles = fusion->VerifierPremierJourSemaine() && fusion->VerifierGrilleHoraire();
        fusion->SetParametresFusion(nullptr);
        return compatibles;
    }
    TypeContextesFusion Verifier(bool AAmenagements) {
        auto fusion =
            TFusionBases::Creer<TFusionBasesTlxEssai>(Source.Couple.Net.get(), Destination.Couple.Net.get());
        fusion->SetParametresFusion(&Parametres);
        EXPECT_TRUE(AAmenagements ? fusion->DetecterAmenagements() : fusion->VerifierCompatibiliteBases());
        fusion->SetParametresFusion(nullptr);
        return Record.ContextesFusion;
    }
    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    TypeParametreTlxFusion Record;
    TNetParametresFusion Parametres;
};
} // namespace essai_fusion_bases_tlx

TEST(FusionBasesTlx, TheGridsMustShareTheirFirstDayPlacesSequencesAndSequenceLength) {
    struct {
        const char* Cas;
        std::function<void(TParametresGrille*)> Changer;
        bool Attendu;
    } cas[] = {
        {"the same grid", [](TParametresGrille*) {}, true},
        {"another first day",
         [](TParametresGrille* G) { G->ChargerPremierJourSemaine(G->PremierJourSemaine() % 7 + 1); }, false},
        {"more sequences a day",
         [](TParametresGrille* G) { G->ChargerDecoupage(G->SequencesParJour() + 1, G->PlacesParSequence()); },
         false},
        {"other places a sequence",
         [](TParametresGrille* G) {
             G->ChargerDecoupage(G->SequencesParJour(), G->PlacesParSequence() == 1 ? 2 : 1);
         },
         false},
        {"shorter sequences",
         [](TParametresGrille* G) { G->ChargerDureeSequence(DureeDepuisEntierSurEntier(50, 1440)); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TVerificationEssai v({cfNormal});
        c.Changer(v.Source.Base()->Grille);
        EXPECT_EQ(v.GrillesCompatibles(), c.Attendu);
    }
}

TEST(FusionBasesTlx, OtherSchoolYearsAreMergedWithIncompatibleDates) {
    const TypeContextesFusion avant{cfNormal, cfEtablissementSource, cfAmenagements};
    {
        TVerificationEssai v(avant);
        EXPECT_EQ(v.Verifier(false), avant);
    }
    TVerificationEssai v(avant);
    TParametresAnnee* annee = v.Source.Base()->Annee;
    annee->SetPremiereEtDerniereDate(true, annee->DerniereDate() + 364, annee->PremiereDate() + 364);
    EXPECT_EQ(v.Verifier(false),
              (TypeContextesFusion{cfAvecDatesIncompatibles, cfEtablissementSource, cfAmenagements}));
}

TEST(FusionBasesTlx, OptionalDataOfTheSourceAreDetected) {
    struct {
        const char* Cas;
        std::function<void(TBaseXiBrv*)> Remplir;
        bool Attendu;
    } cas[] = {
        {"only normal courses",
         [](TBaseXiBrv* B) {
             TypeCours c;
             B->XiCours()->RemplirArticleDefaut(c);
             B->XiCours()->CreerArticleSansControle(c);
         },
         false},
        {"a cancelled course",
         [](TBaseXiBrv* B) {
             TypeCours c;
             B->XiCours()->RemplirArticleDefaut(c);
             c.StatutCours = EnseignementAnnule;
             B->XiCours()->CreerArticleSansControle(c);
         },
         true},
        {"an absence of a resource",
         [](TBaseXiBrv* B) {
             TypeAbsenceRessource a{};
             B->XiAbsenceRessource()->RemplirArticleDefaut(a);
             a.PlaceFin = 1;
             B->XiAbsenceRessource()->CreerArticleSansControle(a);
         },
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TVerificationEssai v({cfNormal});
        c.Remplir(v.Source.Base());
        EXPECT_EQ(v.Verifier(true).Contains(cfAmenagements), c.Attendu);
    }
}

TEST(FusionBasesTlx, ADamagedSourceFileIsRefusedWithTheOpenBaseUnchanged) {
    const struct {
        const char* Cas;
        std::function<void(std::string&)> Abimer;
    } cas[] = {
        {"cut in half", [](std::string& AOctets) { AOctets.resize(AOctets.size() / 2); }},
        {"counts beyond its bytes",
         [](std::string& AOctets) {
             // Past the header, every count and length read becomes huge.
             for (size_t i = AOctets.size() / 4; i < AOctets.size(); ++i) AOctets[i] = char(0xFF);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TBasesDriverEssai b;
        NouvelleMatiere(b.Source.Base(), u"Latin");
        const String fichier = b.FichierSource();
        std::string octets;
        {
            std::ifstream lu(ToUtf8(fichier), std::ios::binary);
            octets.assign(std::istreambuf_iterator<char>(lu), {});
        }
        c.Abimer(octets);
        std::ofstream(ToUtf8(fichier), std::ios::binary | std::ios::trunc) << octets;
        const std::vector<uint32_t> avant = b.Contenu();
        EXPECT_FALSE(FusionnerBaseOuverte(fichier));
        EXPECT_EQ(g_Messages.size(), 1u);
        EXPECT_EQ(b.Contenu(), avant);
        EXPECT_FALSE(AvecMatiere(b.Destination.Base(), u"Latin"));
        EXPECT_TRUE(b.Journal().empty());
        EXPECT_FALSE(b.Liste.SourceOuverte());
    }
}

namespace essai_fusion_bases_tlx {
// The open base served with every service of a loaded base.
struct TBaseServieFusionEssai : TBasePersonnesEssai {
    TBaseServieFusionEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
    }
};
class FusionBasesTlxServeur : public essai_services::TServeurBaseEssai<TBaseServieFusionEssai> {};
} // namespace essai_fusion_bases_tlx

TEST_F(FusionBasesTlxServeur, ALoggedInClientReceivesTheMergeAndARestartReplaysIt) {
    TOuvertureDriverEssai ouverture(B.Couple);
    TBaseBrvFusionEssai source;
    NouvelleMatiere(source.Base(), u"Latin");
    const String fichier = TOuvertureDriverEssai::Fichier(source);
    B.Couple.Enregistrer();
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    ASSERT_TRUE(FusionnerBaseOuverte(fichier));
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; })) << "the client is told";
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_TRUE(AvecMatiere(relue->BaseXi.get(), u"Latin"));
    EXPECT_EQ(TOuvertureDriverEssai::JournalDe(relue->BaseXi.get()), (TJournalEssai{{IBO_Fusion, IBR_Ok}}));
}

TEST(FusionBasesTlx, ArticlesFailuresAreToldApartFromOtherErrorsWhateverTheirNesting) {
    const auto article = [] {
        return ComPtr<IErreur>(
            new TErreurFusionArticle(fusion_messages::RS_ArticleNonFusionne, 3, ClassOf<TXiMatiere>()));
    };
    const auto groupe = [](std::initializer_list<ComPtr<IErreur>> AEnfants) {
        ComPtr<IErreur> parent(new TErreur(fusion_messages::RS_ErreurPendantFusion));
        for (const ComPtr<IErreur>& e : AEnfants) parent->AjouterResultat(e.get());
        return parent;
    };
    const ComPtr<IErreur> autre(new TErreur(fusion_bases_tlx::RS_ErreurAvant));
    const struct {
        const char* Cas;
        ComPtr<IErreur> Resultat;
        bool Articles, Autres;
    } cas[] = {
        {"nothing", nullptr, false, false},
        {"one table's failed articles", groupe({article(), article()}), true, false},
        {"two tables' failed articles", groupe({article(), groupe({article()})}), true, false},
        {"a hook's error collected", groupe({autre}), false, true},
        {"a hook's error alone", autre, false, true},
        {"both", groupe({article(), groupe({autre})}), true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(TFusionBasesTlx::AvecErreursArticles(c.Resultat.get()), c.Articles);
        EXPECT_EQ(TFusionBasesTlx::AvecAutresErreurs(c.Resultat.get()), c.Autres);
    }
}

TEST_F(FusionBasesTlxServeur, ACutSourceFileSendsNothingAndLeavesTheJournalAsItWas) {
    TOuvertureDriverEssai ouverture(B.Couple);
    TBaseBrvFusionEssai source;
    NouvelleMatiere(source.Base(), u"Latin");
    const String fichier = TOuvertureDriverEssai::Fichier(source);
    std::filesystem::resize_file(ToUtf8(fichier), std::filesystem::file_size(ToUtf8(fichier)) / 2);
    B.Couple.Enregistrer();
    const uintmax_t taille = TailleBase();
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    EXPECT_FALSE(FusionnerBaseOuverte(fichier));
    essaitcp::Traiter(100);
    EXPECT_EQ(Notifications(temoin), vues);
    EXPECT_EQ(TailleBase(), taille);
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_FALSE(AvecMatiere(relue->BaseXi.get(), u"Latin"));
    EXPECT_TRUE(TOuvertureDriverEssai::JournalDe(relue->BaseXi.get()).empty());
}

// The school's pupil, guardians and logins merged into the base in service reach a logged-in
// client and come back from the base's file and journal after a restart, the logins enciphered
// as the source had them.
TEST_F(FusionBasesTlxServeur, MergedPupilsGuardiansAndLoginsReachAClientAndARestart) {
    namespace e = base_ecole_fusion_essai;
    TOuvertureDriverEssai ouverture(B.Couple);
    TBaseBrvFusionEssai source;
    e::NumeroEtablissement(source.Base());
    e::RemplirEcole(source);
    const auto numeroLea = [](TBaseXiBrv* ABase) {
        return ABase->XiEleve()->ChercherParIdentite(u"ROUX", u"L\u00e9a", EncodeDate(2013, 4, 2));
    };
    const auto loginLea = [&](TBaseXiBrv* ABase) {
        const auto lea = TBaseBrvFusionEssai::Lire<TypeEleve>(ABase->XiEleve(), numeroLea(ABase));
        return TBaseBrvFusionEssai::Lire<TypeAuthentifiant>(ABase->XiAuthentifiant(), lea.NumeroAuthentifiant)
            .Login.FValeurChiffree;
    };
    const TBytes loginSource = loginLea(source.Base());
    const String fichier = TOuvertureDriverEssai::Fichier(source);
    e::NumeroEtablissement(B.Base());
    B.Couple.Enregistrer();
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    ASSERT_TRUE(FusionnerBaseOuverte(fichier));
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; })) << "the client is told";
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t lea = numeroLea(r);
    ASSERT_NE(lea, 0u) << "the pupil came back";
    EXPECT_EQ(loginLea(r), loginSource);
    std::set<std::string> responsables;
    for (uint32_t n : r->XiRelationEleveResponsable()->TousLesNumeros()) {
        const auto lien =
            TBaseBrvFusionEssai::Lire<TypeRelationEleveResponsable>(r->XiRelationEleveResponsable(), n);
        if (lien.NumeroEleve != lea) continue;
        const auto responsable =
            TBaseBrvFusionEssai::Lire<TypeResponsable>(r->XiResponsable(), lien.NumeroResponsable);
        EXPECT_NE(responsable.NumeroAuthentifiant, 0u);
        responsables.insert(ToUtf8(responsable.Nom + u" " + responsable.Prenoms));
    }
    EXPECT_EQ(responsables, (std::set<std::string>{"ROUX Anne", "ROUX Jean"}));
    EXPECT_EQ(TOuvertureDriverEssai::JournalDe(relue->BaseXi.get()), (TJournalEssai{{IBO_Fusion, IBR_Ok}}));
}

// A run that raises after its tables went in (here the clean-up that ends every run): the open
// base is as it was before the run, but for the failure recorded in its log: nothing half
// merged that a second run would meet or double.
TEST(FusionBasesTlx, ARunThatRaisesAfterItsTablesLeavesTheOpenBaseAsItWas) {
    const struct {
        const char* Cas;
        std::function<bool(const String&)> Lancer;
        TypeInfoBaseOperation Operation;
    } cas[] = {
        {"merge", [](const String& F) { return FusionnerBaseOuverte(F); }, IBO_Fusion},
        {"conversion", [](const String& F) { return ConvertirBaseOuverte(F, 1.0, 0); }, IBO_ConversionGrilleHoraire},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TImportationLeveeEssai importation; // outlives the base that holds it
        TBasesDriverEssai b;
        b.Destination.Liste->GetProxy(IServiceGestionImportation::IID)->SetService(&importation);
        NouvelleMatiere(b.Source.Base(), u"Latin");
        const String fichier = b.FichierSource();
        const std::vector<uint32_t> avant = b.Contenu();
        EXPECT_THROW(c.Lancer(fichier), Exception);
        EXPECT_EQ(b.Contenu(), avant);
        EXPECT_FALSE(AvecMatiere(b.Destination.Base(), u"Latin"));
        EXPECT_FALSE(b.Destination.Base()->EnTransaction());
        EXPECT_EQ(b.Journal(), (TJournalEssai{{c.Operation, IBR_Echec}}));
    }
}

// Into the base in service: the merged rows reach a logged-in client as one change, followed by
// the run's entry in the log; a run that raises sends the client only its failure, and the base
// read back after a restart holds nothing of it.
TEST_F(FusionBasesTlxServeur, AClientReceivesTheMergeAsOneChangeAndNothingOfARunThatRaised) {
    TOuvertureDriverEssai ouverture(B.Couple);
    B.Couple.Enregistrer();
    essai_serveur::TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    {
        TBaseBrvFusionEssai source;
        for (const char16_t* m : {u"Latin", u"Grec", u"Hébreu"}) NouvelleMatiere(source.Base(), m);
        const String fichier = TOuvertureDriverEssai::Fichier(source);
        const size_t vues = Notifications(temoin);
        ASSERT_TRUE(FusionnerBaseOuverte(fichier));
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 2; }));
        essaitcp::Traiter(100);
        EXPECT_EQ(Notifications(temoin), vues + 2) << "the rows, then the log's entry";
    }
    // The served base outlives this test's objects: its own service is put back at the end.
    TImportationLeveeEssai importation;
    ComPtr<IProxyServiceInvocable> proxy = B.Liste->GetProxy(IServiceGestionImportation::IID);
    ComPtr<IInterface> normale;
    proxy->GetService(normale);
    proxy->SetService(&importation);
    struct TRemettre {
        IProxyServiceInvocable* Proxy;
        IInterface* Service;
        ~TRemettre() { Proxy->SetService(Service); }
    } remettre{proxy.get(), normale.get()};
    TBaseBrvFusionEssai source;
    NouvelleMatiere(source.Base(), u"Sanskrit");
    const String fichier = TOuvertureDriverEssai::Fichier(source);
    const size_t vues = Notifications(temoin);
    EXPECT_THROW(FusionnerBaseOuverte(fichier), Exception);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) > vues; }));
    essaitcp::Traiter(100);
    EXPECT_EQ(Notifications(temoin), vues + 1) << "only the failure recorded";
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_TRUE(AvecMatiere(relue->BaseXi.get(), u"Hébreu"));
    EXPECT_FALSE(AvecMatiere(relue->BaseXi.get(), u"Sanskrit"));
    EXPECT_EQ(TOuvertureDriverEssai::JournalDe(relue->BaseXi.get()),
              (TJournalEssai{{IBO_Fusion, IBR_Ok}, {IBO_Fusion, IBR_Echec}}));
}

// An empty base merged into a school adds nothing: its establishment, without a number, takes
// the destination's (the only one, or headless the principal one the options offer by default)
// before the directory of establishments is merged, and meets the destination's entry there.
TEST(FusionBasesTlx, AnEmptySourceAddsNothingWhateverTheDestinationsEstablishments) {
    namespace e = base_ecole_fusion_essai;
    for (const bool ecole : {false, true}) {
        SCOPED_TRACE(ecole ? "two establishments and a whole school" : "one establishment");
        TBasesDriverEssai b;
        e::NumeroEtablissement(b.Destination.Base());
        if (ecole) e::RemplirEcole(b.Destination);
        const String fichier = b.FichierSource();
        const std::vector<uint32_t> avant = b.Contenu();
        EXPECT_TRUE(FusionnerBaseOuverte(fichier));
        EXPECT_EQ(b.Contenu(), avant);
        EXPECT_TRUE(g_Messages.empty());
    }
}

namespace essai_fusion_bases_tlx {
// The windows' dialogues, answering at once, with the base current while each was shown.
struct TDialoguesBaseCouranteEssai : IDialoguesFusion {
    bool ChoisirOptions(const TOptionsFusionProposees&, TChoixOptionsFusion&) override {
        Bases.push_back(NumeroBaseCourante);
        return true;
    }
    void AfficherRapport(const TRapportFusion&) override { Bases.push_back(NumeroBaseCourante); }
    std::vector<uint32_t> Bases;
};
} // namespace essai_fusion_bases_tlx

// What a run shows waits for the user in a loop that serves the clients' orders meanwhile, and
// an order acts on the current base: every message, the options and the report are shown with
// the open base current, never the source (or the number it is given before it is read).
TEST(FusionBasesTlx, WhatARunShowsIsShownWithTheOpenBaseCurrent) {
    {
        SCOPED_TRACE("a missing file, a damaged one");
        TBasesDriverEssai b;
        NouvelleMatiere(b.Source.Base(), u"Latin");
        const String fichier = b.FichierSource();
        EXPECT_FALSE(FusionnerBaseOuverte(fichier + u".absente"));
        std::filesystem::resize_file(ToUtf8(fichier), std::filesystem::file_size(ToUtf8(fichier)) / 2);
        EXPECT_FALSE(FusionnerBaseOuverte(fichier));
        EXPECT_EQ(g_BasesDesMessages, (std::vector<uint32_t>{0, 0}));
    }
    SCOPED_TRACE("another school year: the options are asked");
    TBasesDriverEssai b;
    TParametresAnnee* annee = b.Source.Base()->Annee;
    annee->SetPremiereEtDerniereDate(true, annee->DerniereDate() + 364, annee->PremiereDate() + 364);
    const String fichier = b.FichierSource();
    TDialoguesBaseCouranteEssai dialogues;
    InstallerDialoguesFusion(&dialogues);
    const bool fusionnee = FusionnerBaseOuverte(fichier);
    InstallerDialoguesFusion(nullptr);
    EXPECT_TRUE(fusionnee);
    EXPECT_EQ(dialogues.Bases, (std::vector<uint32_t>{0, 0})) << "the options, then the report";
    EXPECT_EQ(g_BasesDesMessages, std::vector<uint32_t>{});
}
