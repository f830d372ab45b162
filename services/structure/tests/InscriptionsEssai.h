#pragma once
// What the structure-service tests share: a school base with the enrolment engine in its list,
// the membership-row service stood in over the table's checked operations, and the part,
// partition and group-component services of later work stood in over their tables (each notes
// its calls), the service of the link rows between parts. Classes, pupils, groups, parts and
// marks are written straight to the tables.

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/planning/ServicesRelationsRessources.h"
#include "services/structure/tests/IntegriteGestionPartiesEssai.h"
#include "services/structure/ServiceGestionRessourcesDeleve.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "data/xi/ArticleXi.h"
#include "declarations/pupils/ServiceEleve.h"

#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

// The membership rows, written by the table's checked creation, modification and deletion.
class TRelationRessourceEleveEssai : public TObjetInterfacable, public virtual IServiceRelationRessourceEleveBrv {
public:
    explicit TRelationRessourceEleveEssai(TXiRelationRessourceEleve* ATable)
        : TObjetInterfacable(true), FTable(ATable) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceRelationRessourceEleveBrv>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void CreerAvecDates(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AEleve, const TDateTime& ADebut,
                        const TDateTime& AFin, uint32_t& ANumeroCree) override {
        ++Creations;
        TypeRelationRessourceEleve l{};
        FTable->RemplirArticleDefaut(l);
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroEleve = AEleve;
        l.DateDebut = ADebut;
        l.DateFin = AFin;
        ANumeroCree = FTable->CreerArticle(l);
    }
    void Modifier(uint32_t ANumero, TypeRelationRessourceEleve& ARelation) override {
        FTable->ModifierArticle(ANumero, ARelation);
    }
    void Detruire(uint32_t ANumero) override { FTable->Supprimer(ANumero); }
    ComPtr<IResultat> DetruireTableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau) override {
        for (uint32_t n : ANumeros) FTable->Supprimer(n);
        return {};
    }
    int Creations = 0;

private:
    TXiRelationRessourceEleve* FTable;
};

struct TBaseInscriptionsEssai : TBaseCoursEssai {
    TBaseInscriptionsEssai() {
        TServiceInvocable::Creer<TServiceGestionRessourcesDeleve>(Liste.get(), Base());
        Lignes = new TRelationRessourceEleveEssai(Base()->XiRelationRessourceEleve());
        RecenserEssai<IServiceRelationRessourceEleveBrv>(Liste.get(), Lignes);
        Partitions = &Remplacer<IServicePartition>();
        Partitions->Actions[IServicePartition::kNumero_Creer] = [this](TCadreAppel c) {
            TypePartition p{};
            Base()->XiPartition()->RemplirArticleDefaut(p);
            p.Nom = *static_cast<String*>(c[1]);
            p.NumeroClasse = *static_cast<uint32_t*>(c[2]);
            p.GenerationAutomatique = *static_cast<TypeGenreGenerationAutomatiquePartie*>(c[3]);
            p.Gaev = *static_cast<bool*>(c[4]);
            *static_cast<uint32_t*>(c[5]) = Base()->XiPartition()->CreerArticle(p);
        };
        Parties = &Remplacer<IServicePartieDeClasse>();
        Parties->Actions[IServicePartieDeClasse::kNumero_CreerParGenerationAuto] = [this](TCadreAppel c) {
            *static_cast<uint32_t*>(c[6]) =
                NouvellePartie(*static_cast<uint32_t*>(c[2]), *static_cast<uint32_t*>(c[3]), *static_cast<String*>(c[1]),
                               *static_cast<TypeGenreGenerationAutomatiquePartie*>(c[4]));
        };
        Parties->Actions[IServicePartieDeClasse::kNumero_Supprimer] = [this](TCadreAppel c) {
            const uint32_t partie = *static_cast<uint32_t*>(c[1]);
            for (uint32_t n : Base()->XiRelationGroupeComposante()->NumerosRelationsDeLaComposante(PartieDivision, partie))
                Base()->XiRelationGroupeComposante()->Supprimer(n);
            Base()->XiPartieDeClasse()->Supprimer(partie);
        };
        Composantes = &Remplacer<IServiceGestionGroupe>();
        Composantes->Actions[IServiceGestionGroupe::kNumero_AjouterUneComposanteAuGroupe] = [this](TCadreAppel c) {
            Composer(*static_cast<uint32_t*>(c[1]), *static_cast<uint32_t*>(c[2]), *static_cast<TypeGenreRessource*>(c[3]));
        };
        LiensParties = &Remplacer<IServiceGestionParties>();
        Integrite = new TIntegriteGestionPartiesEssai;
        RecenserEssai<IServiceIntegriteGestionParties>(Liste.get(), Integrite);
        TServiceInvocable::Creer<TServiceRelationPartiesDeClasse>(Liste.get(), Base());
    }
    // A link row between two parts, written straight to the table.
    uint32_t LierParties(uint32_t AP1, uint32_t AP2, bool AObligatoire, bool AManuelle) {
        TypeRelationPartiesDeClasse r{};
        Base()->XiRelationPartiesDeClasse()->RemplirArticleDefaut(r);
        r.NumeroPartie1 = AP1;
        r.NumeroPartie2 = AP2;
        r.Obligatoire = AObligatoire;
        r.CreationManuelle = AManuelle;
        return Base()->XiRelationPartiesDeClasse()->CreerArticle(r);
    }

    double Premiere() const { return Base()->ParametresAnnee()->PremiereDate(); }
    double Derniere() const { return Base()->ParametresAnnee()->DerniereDate(); }

    uint32_t NouvelleClasse(const String& ANom) {
        TypeClasse c{};
        Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        Base()->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = Base()->XiContraintesClasse()->CreerArticle(contraintes);
        return Base()->XiClasse()->CreerArticle(c);
    }
    uint32_t NouvelEleve(const String& ANom) {
        uint32_t n = 0;
        Service<IServiceEleve>()->Creer(ANom, u"Léa", TDateTime(40000), n);
        return n;
    }
    uint32_t NouveauGroupe(const String& ANom) {
        TypeGroupe g{};
        Base()->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        return Base()->XiGroupe()->CreerArticle(g);
    }
    uint32_t NouvellePartition(uint32_t AClasse, const String& ANom, bool AGaev = false) {
        TypePartition p{};
        Base()->XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        return Base()->XiPartition()->CreerArticle(p);
    }
    uint32_t NouvellePartie(uint32_t AClasse, uint32_t APartition, const String& ANom,
                            TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
        TypePartieDeClasse p{};
        Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        p.GenerationAutomatique = AGeneration;
        return Base()->XiPartieDeClasse()->CreerArticle(p);
    }
    void Composer(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre) {
        TypeRelationGroupeComposante r{};
        Base()->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
        r.NumeroGroupe = AGroupe;
        r.NumeroComposante = AComposante;
        r.GenreComposante = AGenre;
        Base()->XiRelationGroupeComposante()->CreerArticle(r);
    }
    // A membership row written straight to the table.
    void Inscrire(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADebut, double AFin) {
        TypeRelationRessourceEleve l{};
        Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroEleve = AEleve;
        l.DateDebut = TDateTime(ADebut);
        l.DateFin = TDateTime(AFin);
        Base()->XiRelationRessourceEleve()->CreerArticle(l);
    }
    // A mark of the pupil on the day, in an assignment of a teaching service of the class or
    // group.
    uint32_t Noter(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, double ADate, uint16_t ANote) {
        const uint32_t service = NouveauServiceDEnseignement(AGenre == Classe ? u"NumeroClasse" : u"NumeroGroupe", ARessource);
        TypeDevoir d{};
        Base()->XiDevoir()->RemplirArticleDefaut(d);
        d.NumeroService = service;
        d.DateDevoir = TDateTime(ADate);
        d.DateCreation = TDateTime(ADate + service / 1000.0);
        const uint32_t devoir = Base()->XiDevoir()->CreerArticleSansControle(d);
        TypeNoteDEleve n{};
        Base()->XiNoteDEleve()->RemplirArticleDefaut(n);
        n.Note = ANote;
        n.NumeroEleve = AEleve;
        n.NumeroDevoir = devoir;
        return Base()->XiNoteDEleve()->CreerArticleSansControle(n);
    }
    // A teaching service of the class or group. The teaching services' header and the scheduled
    // tasks' (which other tests of this program include) both name a TypeGenreService, so no test
    // unit may hold both: the row is written through the table's description of its record.
    uint32_t NouveauServiceDEnseignement(const char16_t* AChamp, uint32_t ARessource) {
        return NouveauServiceDEnseignement({{AChamp, ARessource}});
    }
    uint32_t NouveauServiceDEnseignement(std::initializer_list<std::pair<const char16_t*, uint32_t>> AChamps) {
        for (int32_t i = 0; i < Base()->NombreTables(); ++i) {
            TXiClientServeur_* table = Base()->GetTableFromIndex(i);
            const TypeInfosArticleXi& infos = table->InfosArticle();
            if (!infos.TypeInfo || String(infos.TypeInfo->Name) != u"TypeService") continue;
            std::vector<uint64_t> record((infos.TailleRecord + 7) / 8);
            table->InitialiserArticle(record.data());
            for (const auto& [champ, valeur] : AChamps)
                for (size_t c = 0; c < infos.TypeInfo->NbChamps; ++c)
                    if (String(infos.TypeInfo->Champs[c].Nom) == champ)
                        std::memcpy(reinterpret_cast<char*>(record.data()) + infos.TypeInfo->Champs[c].Offset, &valeur,
                                    sizeof valeur);
            return table->Inserer(record.data());
        }
        return 0;
    }
    // The pupil's rows of a kind, as (resource, first day, last day) in date order.
    using Ligne = std::tuple<uint32_t, double, double>;
    std::vector<Ligne> LignesDe(uint32_t AEleve, TypeGenreRessource AGenre) const {
        std::vector<Ligne> lignes;
        for (const auto& l : Base()->XiRelationRessourceEleve()->RelationsDeLEleve(AEleve))
            if (l.GenreRessource == AGenre) lignes.emplace_back(l.NumeroRessource, l.DateDebut, l.DateFin);
        std::sort(lignes.begin(), lignes.end(),
                  [](const Ligne& a, const Ligne& b) { return std::get<1>(a) < std::get<1>(b); });
        return lignes;
    }

    TRelationRessourceEleveEssai* Lignes = nullptr;
    TRemplacantEssai* Partitions = nullptr;
    TRemplacantEssai* Parties = nullptr;
    TRemplacantEssai* Composantes = nullptr;
    TRemplacantEssai* LiensParties = nullptr;
    TIntegriteGestionPartiesEssai* Integrite = nullptr;
    std::map<std::pair<uint32_t, uint32_t>, uint16_t>& CodesLiens() { return Integrite->Codes; }
};
