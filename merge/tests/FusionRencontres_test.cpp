// Parent-meeting sessions and what hangs on them carried from a source base into the
// destination: the chosen sessions under a free label with their meetings, always created, and
// their links translated; nothing of a session the user did not choose.

#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionDisponibiliteRencontre.h"
#include "merge/tables/FusionRelationClasseSessionRencontre.h"
#include "merge/tables/FusionRelationRencontreMatiere.h"
#include "merge/tables/FusionRelationRencontreResponsable.h"
#include "merge/tables/FusionRelationSessionRencontreProfSalle.h"
#include "merge/tables/FusionRencontre.h"
#include "merge/tables/FusionSessionRencontre.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "merge/tests/FusionsClassesEssai.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace essai_fusion_rencontres {

// A referred table standing in through a fixed table of translations, as its own merger would
// leave them.
template <class T, class X>
class TFusionTraduiteEssai : public TFusionTable<T, X> {
public:
    explicit TFusionTraduiteEssai(const std::map<uint32_t, uint32_t>& ATraductions)
        : TFusionTable<T, X>({MF_Fusion, MF_Conversion}), FTraductions(ATraductions) {}
    void FusionnerArticleType(uint32_t ANumeroSrc, const T&, ComPtr<IErreur>& AErreur) override {
        AErreur = nullptr;
        if (auto i = FTraductions.find(ANumeroSrc); i != FTraductions.end())
            this->CreerTranslationIdent(ANumeroSrc, i->second);
    }

private:
    const std::map<uint32_t, uint32_t>& FTraductions;
};

// Source number -> destination number, per referred table.
struct TTraductionsEssai {
    std::map<uint32_t, uint32_t> Periodes, Eleves, Professeurs, Responsables, Matieres, Classes, Salles;
};

class TFusionRencontresEssai : public TCustomFusionBasesTlx {
public:
    TFusionRencontresEssai(TNetBase* ASrc, TNetBase* ADest, const TTraductionsEssai& ATraductions)
        : TCustomFusionBasesTlx(ASrc, ADest), F(ATraductions) {}
    void InitialiserFusionsTables() override {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        AjouterFusionTable(new TFusionTraduiteEssai<TypePeriodeCalendrier, TXiPeriodeCalendrier>(F.Periodes));
        AjouterFusionTable(new TFusionTraduiteEssai<TypeEleve, TXiEleve>(F.Eleves));
        AjouterFusionTable(new TFusionTraduiteEssai<TypeProfesseur, TXiProfesseur>(F.Professeurs));
        AjouterFusionTable(new TFusionTraduiteEssai<TypeResponsable, TXiResponsable>(F.Responsables));
        AjouterFusionTable(new TFusionTraduiteEssai<TypeMatiere, TXiMatiere>(F.Matieres));
        AjouterFusionTable(new TFusionTraduiteEssai<TypeClasse, TXiClasse>(F.Classes));
        AjouterFusionTable(new TFusionTraduiteEssai<TypeSalle, TXiSalle>(F.Salles));
        AjouterFusionTable(new TFusionSessionRencontre(modes));
        AjouterFusionTable(new TFusionRencontre(modes));
        AjouterFusionTable(new TFusionDisponibiliteRencontre(modes));
        AjouterFusionTable(new TFusionRelationClasseSessionRencontre(modes));
        AjouterFusionTable(new TFusionRelationRencontreMatiere(modes));
        AjouterFusionTable(new TFusionRelationRencontreResponsable(modes));
        AjouterFusionTable(new TFusionRelationSessionRencontreProfSalle(modes));
    }

private:
    const TTraductionsEssai& F;
};

class FusionRencontres : public ::testing::Test {
protected:
    static uint32_t Periode(TBaseBrvFusionEssai& B, const String& ALibelle) {
        TXiPeriodeCalendrier* t = B.Base()->XiPeriodeCalendrier();
        TypePeriodeCalendrier p{};
        t->RemplirArticleDefaut(p);
        p.OrigineCreation = OCPC_Utilisateur;
        p.Libelle = ALibelle;
        p.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(p);
    }
    static uint32_t Matiere(TBaseBrvFusionEssai& B, const String& ALibelle) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    static uint32_t Salle(TBaseBrvFusionEssai& B, const String& ANom) {
        TypeSalle s{};
        B.Base()->XiSalle()->RemplirArticleDefaut(s);
        s.Nom = ANom;
        s.NumeroSite = B.Base()->XiSite()->NumeroSitePrincipal();
        return B.Base()->XiSalle()->CreerArticle(s);
    }
    static uint32_t Classe(TBaseBrvFusionEssai& B, const String& ANom) {
        return TClassesEssai::Classe(B, ANom);
    }
    // The same row in both bases, its translation given; a row of the destination's own first,
    // so that the destination number is not the source number.
    template <class F>
    uint32_t Paire(std::map<uint32_t, uint32_t>& ATraductions, F&& ACreer) {
        ACreer(Destination, u"Autre");
        const uint32_t src = ACreer(Source, u"Essai");
        ATraductions[src] = ACreer(Destination, u"Essai");
        return src;
    }
    uint32_t Session(const String& ALibelle, uint32_t APeriode, TBaseBrvFusionEssai& B) {
        TypeSessionRencontre s{};
        B.Base()->XiSessionRencontre()->RemplirArticleDefaut(s);
        s.Libelle = ALibelle;
        s.Jour = EncodeDate(2025, 11, 20);
        s.DebutSession = 17 * 60;
        s.Duree = 180;
        s.NumeroPeriodeCalendrier = APeriode;
        return B.Base()->XiSessionRencontre()->CreerArticle(s);
    }

    ComPtr<IErreur> Fusionner(TypeModeFusion AMode, const TypeEnsembleCardinal& AChoix) {
        TOutilDuree::Installer();
        Record.Initialiser();
        Record.TableauSessionsRencontres = AChoix;
        Fusion = TFusionBases::Creer<TFusionRencontresEssai>(Source.Couple.Net.get(),
                                                             Destination.Couple.Net.get(), Traductions);
        TNetParametresFusion parametres(AMode, &Record);
        ComPtr<IErreur> resultat;
        ComPtr<ITransactionBase> transaction;
        Destination.Base()->DebuterTransaction(false, transaction);
        Fusion->Fusionner(&parametres, resultat);
        transaction->Valider();
        return resultat;
    }
    template <class X>
    uint32_t Traduit(uint32_t ANumero) const {
        return Fusion->TranslaterCle(ClassOf<X>(), ANumero, true) ? ANumero : 0;
    }
    std::set<std::string> Libelles() {
        std::set<std::string> r;
        for (uint32_t n : *Destination.Base()->XiSessionRencontre())
            r.insert(ToUtf8(
                Destination.Lire<TypeSessionRencontre>(Destination.Base()->XiSessionRencontre(), n).Libelle));
        return r;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    TTraductionsEssai Traductions;
    TypeParametreTlxFusion Record;
    std::unique_ptr<TFusionBases> Fusion;
};

TEST_F(FusionRencontres, TheChosenSessionsComeUnderAFreeLabelWithTheirMeetingsAndLinks) {
    TBaseXiBrv* s = Source.Base();
    TBaseXiBrv* d = Destination.Base();
    const uint32_t periode = Paire(Traductions.Periodes, Periode);
    const uint32_t eleve = Paire(Traductions.Eleves, [](TBaseBrvFusionEssai& B, const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, u"Zoé", EncodeDate(2010, 3, 4), n);
        return n;
    });
    const uint32_t prof = Paire(Traductions.Professeurs, [](TBaseBrvFusionEssai& B, const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, u"Paul", n);
        return n;
    });
    const uint32_t responsable =
        Paire(Traductions.Responsables, [](TBaseBrvFusionEssai& B, const String& ANom) {
            uint32_t n = 0;
            B.Service<IServiceResponsable>()->Creer(ANom, u"Marc", u"1 rue Haute", 0, n);
            return n;
        });
    const uint32_t maths = Paire(Traductions.Matieres, Matiere);
    const uint32_t latin = Matiere(Source, u"LATIN"); // not merged
    const uint32_t classe = Paire(Traductions.Classes, Classe);
    const uint32_t salle = Paire(Traductions.Salles, Salle);
    Session(u"L", Traductions.Periodes[periode], Destination);

    // Everything that hangs on a session, for the chosen one and the other.
    struct TSessionEssai {
        uint32_t Session, Rencontre, Rencontre2, Matiere, MatiereLatin, Responsable, Disponibilite, Classe,
            Salle;
    };
    auto remplir = [&](const String& ALibelle) {
        TSessionEssai e{};
        e.Session = Session(ALibelle, periode, Source);
        TypeRencontre r{};
        s->XiRencontre()->RemplirArticleDefaut(r);
        r.NumeroSessionRencontre = e.Session;
        r.NumeroEleve = eleve;
        r.NumeroProfesseur = prof;
        r.Place = 17 * 60 + 20;
        r.Duree = 10;
        e.Rencontre = s->XiRencontre()->CreerArticle(r);
        r.Place = 18 * 60;
        e.Rencontre2 = s->XiRencontre()->CreerArticle(r); // the same pupil and teacher again
        TypeRelationRencontreMatiere m{0, e.Rencontre, maths, 0};
        e.Matiere = s->XiRelationRencontreMatiere()->CreerArticle(m);
        TypeRelationRencontreMatiere l{0, e.Rencontre2, maths, latin};
        e.MatiereLatin = s->XiRelationRencontreMatiere()->CreerArticle(l);
        TypeRelationRencontreResponsable g{0, e.Rencontre, responsable};
        e.Responsable = s->XiRelationRencontreResponsable()->CreerArticle(g);
        TypeDisponibiliteRencontre dispo{0, e.Session, prof, GR_Professeur, {0x0F}};
        e.Disponibilite = s->XiDisponibiliteRencontre()->CreerArticle(dispo);
        TypeRelationClasseSessionRencontre c{0, classe, e.Session};
        e.Classe = s->XiRelationClasseSessionRencontre()->CreerArticle(c);
        TypeRelationSessionRencontreProfSalle ps{};
        s->XiRelationSessionRencontreProfSalle()->RemplirArticleDefaut(ps);
        ps.NumeroProfesseur = prof;
        ps.NumeroSalle = salle;
        ps.NumeroSessionRencontre = e.Session;
        e.Salle = s->XiRelationSessionRencontreProfSalle()->CreerArticle(ps);
        return e;
    };
    const TSessionEssai choisie = remplir(u"L");
    const TSessionEssai autre = remplir(u"Autre");
    const uint32_t rencontresAvant = d->XiRencontre()->NombreArticles();

    TypeEnsembleCardinal choix;
    choix.Add(choisie.Session);
    EXPECT_EQ(TexteFusionEssai(Fusionner(MF_Fusion, choix)), "");

    EXPECT_EQ(Libelles(), (std::set<std::string>{"L", "L_2"}));
    const uint32_t session = Traduit<TXiSessionRencontre>(choisie.Session);
    ASSERT_NE(session, 0u);
    const auto sessionLue = Destination.Lire<TypeSessionRencontre>(d->XiSessionRencontre(), session);
    EXPECT_EQ(sessionLue.Libelle, u"L_2");
    EXPECT_EQ(sessionLue.DebutSession, 17u * 60) << "copied as stored";
    EXPECT_EQ(sessionLue.NumeroPeriodeCalendrier, Traductions.Periodes[periode]);

    EXPECT_EQ(d->XiRencontre()->NombreArticles(), rencontresAvant + 2)
        << "both meetings, none of the other session";
    const auto rencontre =
        Destination.Lire<TypeRencontre>(d->XiRencontre(), Traduit<TXiRencontre>(choisie.Rencontre));
    EXPECT_EQ(rencontre.NumeroSessionRencontre, session);
    EXPECT_EQ(rencontre.NumeroEleve, Traductions.Eleves[eleve]);
    EXPECT_EQ(rencontre.NumeroProfesseur, Traductions.Professeurs[prof]);
    EXPECT_EQ(rencontre.Place, 17u * 60 + 20);
    EXPECT_NE(Traduit<TXiRencontre>(choisie.Rencontre2), Traduit<TXiRencontre>(choisie.Rencontre));

    const auto matiere = Destination.Lire<TypeRelationRencontreMatiere>(
        d->XiRelationRencontreMatiere(), Traduit<TXiRelationRencontreMatiere>(choisie.Matiere));
    EXPECT_EQ(matiere.NumeroRencontre, Traduit<TXiRencontre>(choisie.Rencontre));
    EXPECT_EQ(matiere.NumeroMatiere, Traductions.Matieres[maths]);
    EXPECT_EQ(Traduit<TXiRelationRencontreMatiere>(choisie.MatiereLatin), 0u)
        << "its user subject was not merged";
    const auto responsableLu = Destination.Lire<TypeRelationRencontreResponsable>(
        d->XiRelationRencontreResponsable(), Traduit<TXiRelationRencontreResponsable>(choisie.Responsable));
    EXPECT_EQ(responsableLu.NumeroResponsable, Traductions.Responsables[responsable]);
    const auto dispo = Destination.Lire<TypeDisponibiliteRencontre>(
        d->XiDisponibiliteRencontre(), Traduit<TXiDisponibiliteRencontre>(choisie.Disponibilite));
    EXPECT_EQ(dispo.NumeroSessionRencontre, session);
    EXPECT_EQ(dispo.NumeroElement, Traductions.Professeurs[prof]);
    EXPECT_EQ(dispo.Indisponibilites[0], 0x0Fu);
    const auto classeLue = Destination.Lire<TypeRelationClasseSessionRencontre>(
        d->XiRelationClasseSessionRencontre(), Traduit<TXiRelationClasseSessionRencontre>(choisie.Classe));
    EXPECT_EQ(std::make_pair(classeLue.NumeroClasse, classeLue.NumeroSession),
              std::make_pair(Traductions.Classes[classe], session));
    const auto salleLue = Destination.Lire<TypeRelationSessionRencontreProfSalle>(
        d->XiRelationSessionRencontreProfSalle(),
        Traduit<TXiRelationSessionRencontreProfSalle>(choisie.Salle));
    EXPECT_EQ(salleLue.NumeroSalle, Traductions.Salles[salle]);
    EXPECT_EQ(salleLue.NumeroSessionRencontre, session);

    for (uint32_t n : {autre.Rencontre, autre.Rencontre2}) EXPECT_EQ(Traduit<TXiRencontre>(n), 0u);
    EXPECT_EQ(Traduit<TXiRelationRencontreMatiere>(autre.Matiere), 0u);
    EXPECT_EQ(Traduit<TXiRelationRencontreResponsable>(autre.Responsable), 0u);
    EXPECT_EQ(Traduit<TXiDisponibiliteRencontre>(autre.Disponibilite), 0u);
    EXPECT_EQ(Traduit<TXiRelationClasseSessionRencontre>(autre.Classe), 0u);
    EXPECT_EQ(Traduit<TXiRelationSessionRencontreProfSalle>(autre.Salle), 0u);

    // A session is always created anew: merged again, the label moves on.
    EXPECT_EQ(TexteFusionEssai(Fusionner(MF_Fusion, choix)), "");
    EXPECT_EQ(Libelles(), (std::set<std::string>{"L", "L_2", "L_2_3"}));
}

} // namespace essai_fusion_rencontres
