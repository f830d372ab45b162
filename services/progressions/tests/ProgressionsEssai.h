#pragma once
// The marks fixture (a level, a class of it, a teacher and his subject service) with the
// progression services over it, and stand-ins of the lesson book's services they call, which act
// on the tables as their contracts say: lesson contents made, copied, relabelled and deleted in
// folders (their folder items through the real item service) and in entries, entries made, and
// the origin of an entry's element set. Helpers make and read progressions and folders, and write
// a programme file that the folder service reads instead of the program's own.

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/progressions/FichierProgrammes.h"
#include "services/progressions/ServiceDossierProgression.h"
#include "services/progressions/ServiceProgression.h"
#include "services/progressions/ServiceRelationDossierProgression.h"
#include "services/progressions/ServiceRelationDossierProgressionElement.h"
#include "services/progressions/ServiceRelationProgressionProfesseur.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"

#include <fstream>
#include <string>
#include <vector>

struct TBaseProgressionsEssai : TBaseNotesEssai {
    TBaseProgressionsEssai() {
        TServiceInvocable::Creer<TServiceProgression>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDossierProgression>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDossierProgression>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDossierProgressionElement>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationProgressionProfesseur>(Liste.get(), Base());
        Contenus = &Remplacer<IServiceContenuDeCours>();
        Cahiers = &Remplacer<IServiceCahierDeTexte>();
        LiensCahier = &Remplacer<IServiceRelationCahierDeTexteElement>();
        RemplirContenus();
        Cahiers->Actions[IServiceCahierDeTexte::kNumero_Creer] = [this](TCadreAppel c) {
            TypeCahierDeTexte e{};
            Base()->XiCahierDeTexte()->RemplirArticleDefaut(e);
            e.NumeroCours = *static_cast<const uint32_t*>(c[1]);
            e.Domaine = *static_cast<const TypeDomaine*>(c[2]);
            *static_cast<uint32_t*>(c[3]) = Base()->XiCahierDeTexte()->CreerArticle(e);
        };
        LiensCahier->Actions[IServiceRelationCahierDeTexteElement::kNumero_ModifierRelationDossierProgressionElement] =
            [this](TCadreAppel c) {
                TypeRelationCahierDeTexteElement r{};
                TXiRelationCahierDeTexteElement* t = Base()->XiRelationCahierDeTexteElement();
                t->LireArticle(*static_cast<const uint32_t*>(c[1]), r);
                r.NumeroRelationDossierProgressionElement = *static_cast<const uint32_t*>(c[2]);
                t->ModifierArticle(*static_cast<const uint32_t*>(c[1]), r);
            };
    }
    ~TBaseProgressionsEssai() { TFichierProgrammes::DefinirDossierEssai(String()); }

    TRemplacantEssai* Contenus = nullptr;
    TRemplacantEssai* Cahiers = nullptr;
    TRemplacantEssai* LiensCahier = nullptr;

    uint32_t Progression(const String& ATitre) {
        TypeProgression p{};
        Base()->XiProgression()->RemplirArticleDefaut(p);
        p.Titre = ATitre;
        p.NumeroNiveau = Niveau;
        p.NumeroMatiere = Base()->XiService()->NumeroMatiereDuService(Maths);
        return Base()->XiProgression()->CreerArticle(p);
    }
    uint32_t NouveauDossier(uint32_t AProgression, const String& ATitre, int32_t AOrdre) {
        uint32_t n = 0;
        Service<IServiceDossierProgression>()->Creer(AProgression, ATitre, AOrdre, n);
        return n;
    }
    uint32_t NouveauSousDossier(uint32_t APere, const String& ATitre) {
        uint32_t n = 0;
        Service<IServiceDossierProgression>()->CreerDePere(LeDossier(APere).NumeroProgression, ATitre, APere, n);
        return n;
    }
    // A content in the folder, through the contents' stand-in.
    uint32_t Contenu(uint32_t ADossier, const String& ATitre) {
        uint32_t n = 0;
        Service<IServiceContenuDeCours>()->CreerDeDossierProgression(ADossier, ATitre, n);
        return n;
    }
    TypeDossierProgression LeDossier(uint32_t ANumero) const {
        TypeDossierProgression d{};
        Base()->XiDossierProgression()->LireArticle(ANumero, d);
        return d;
    }
    int32_t Ordre(uint32_t ADossier) const { return LeDossier(ADossier).Ordre; }
    std::vector<int32_t> Ordres(const std::vector<uint32_t>& ADossiers) const {
        std::vector<int32_t> o;
        for (uint32_t d : ADossiers) o.push_back(Ordre(d));
        return o;
    }
    // The titles of the folder's sons, by rank.
    std::vector<String> TitresFils(uint32_t ADossier) const {
        std::vector<String> t;
        for (uint32_t f : Base()->XiRelationDossierProgression()->DossiersFils(ADossier)) t.push_back(LeDossier(f).Titre);
        return t;
    }
    // The titles of the folder's contents, by rank.
    std::vector<String> TitresContenus(uint32_t ADossier) const {
        std::vector<String> t;
        TXiRelationDossierProgressionElement* l = Base()->XiRelationDossierProgressionElement();
        for (uint32_t r : l->RelationsDuDossier(ADossier)) {
            TypeContenuDeCours c{};
            Base()->XiContenuDeCours()->LireArticle(l->ElementDeRelation(r), c);
            t.push_back(c.Titre);
        }
        return t;
    }
    TypeContenuDeCours LeContenu(uint32_t ANumero) const {
        TypeContenuDeCours c{};
        Base()->XiContenuDeCours()->LireArticle(ANumero, c);
        return c;
    }
    // The top-level folders of the progression, by rank.
    std::vector<uint32_t> Racines(uint32_t AProgression) const {
        std::vector<uint32_t> r;
        for (uint32_t d : Base()->XiDossierProgression()->DossiersNumerotes(AProgression))
            if (Base()->XiRelationDossierProgression()->EstRacine(d)) r.push_back(d);
        return r;
    }
    // The programme file the folder service reads from now on.
    void EcrireProgrammes(const std::string& AContenu) {
        std::ofstream(Dossier_() + "/Programmes.xml", std::ios::binary) << AContenu;
        TFichierProgrammes::DefinirDossierEssai(FromUtf8(Dossier_() + "/"));
    }

private:
    std::string Dossier_() const { return TBasePersonnesEssai::Dossier.Chemin; }

    // A content and its item link (last in the folder), as the contents' service makes them.
    uint32_t NouveauContenu(uint32_t ADossier, const String& ATitre, const String& ALibelle) {
        TypeContenuDeCours c{};
        Base()->XiContenuDeCours()->RemplirArticleDefaut(c);
        c.Titre = ATitre;
        c.Libelle = ALibelle;
        const uint32_t n = Base()->XiContenuDeCours()->CreerArticle(c);
        uint32_t lien = 0;
        Service<IServiceRelationDossierProgressionElement>()->Creer(ADossier, tGECDT_ContenuDeCours, n, lien);
        return n;
    }
    void SupprimerContenu(uint32_t AContenu) {
        TBaseXiBrv* b = Base();
        for (uint32_t l : b->XiRelationCahierDeTexteElement()->RelationsDeLElement(tGECDT_ContenuDeCours, AContenu))
            b->XiRelationCahierDeTexteElement()->Supprimer(l);
        for (uint32_t l : b->XiRelationDossierProgressionElement()->RelationsDeLElement(AContenu, tGECDT_ContenuDeCours))
            Service<IServiceRelationDossierProgressionElement>()->Supprimer(l);
        b->XiContenuDeCours()->Supprimer(AContenu);
    }
    void RemplirContenus() {
        using I = IServiceContenuDeCours;
        Contenus->Actions[I::kNumero_CreerDeDossierProgression] = [this](TCadreAppel c) {
            *static_cast<uint32_t*>(c[3]) =
                NouveauContenu(*static_cast<const uint32_t*>(c[1]), *static_cast<const String*>(c[2]), String());
        };
        Contenus->Actions[I::kNumero_CopierSurDossierProgression] = [this](TCadreAppel c) {
            const TypeContenuDeCours source = LeContenu(*static_cast<const uint32_t*>(c[1]));
            *static_cast<uint32_t*>(c[3]) = NouveauContenu(*static_cast<const uint32_t*>(c[2]), source.Titre, source.Libelle);
        };
        Contenus->Actions[I::kNumero_ModifierLibelle] = [this](TCadreAppel c) {
            const uint32_t n = *static_cast<const uint32_t*>(c[1]);
            TypeContenuDeCours r = LeContenu(n);
            r.Libelle = *static_cast<const String*>(c[2]);
            Base()->XiContenuDeCours()->ModifierArticle(n, r);
        };
        Contenus->Actions[I::kNumero_Supprimer] = [this](TCadreAppel c) {
            SupprimerContenu(*static_cast<const uint32_t*>(c[1]));
        };
        Contenus->Actions[I::kNumero_SupprimerTableau] = [this](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) SupprimerContenu(n);
        };
        Contenus->Actions[I::kNumero_CreerDeCahierDeTexte] = [this](TCadreAppel c) {
            TBaseXiBrv* b = Base();
            TypeContenuDeCours k{};
            b->XiContenuDeCours()->RemplirArticleDefaut(k);
            k.NumeroCategorie = *static_cast<const uint32_t*>(c[2]);
            k.Titre = *static_cast<const String*>(c[3]);
            k.Libelle = *static_cast<const String*>(c[4]);
            const uint32_t contenu = b->XiContenuDeCours()->CreerArticle(k);
            const uint32_t cahier = *static_cast<const uint32_t*>(c[1]);
            TypeRelationCahierDeTexteElement r{};
            b->XiRelationCahierDeTexteElement()->RemplirArticleDefaut(r);
            r.NumeroCahierDeTexte = cahier;
            r.GenreElementCDT = tGECDT_ContenuDeCours;
            r.NumeroElementCDT = contenu;
            r.Ordre = b->XiRelationCahierDeTexteElement()->DernierOrdre(cahier, tGECDT_ContenuDeCours) + 1;
            b->XiRelationCahierDeTexteElement()->CreerArticle(r);
            *static_cast<uint32_t*>(c[5]) = contenu;
        };
    }
};
