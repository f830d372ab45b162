#pragma once
// The marks fixture (a level, a class of it, a teacher and his subject service) with the
// progression services over it and the lesson book's services they call. Helpers make and read progressions and folders, and write
// a programme file that the folder service reads instead of the program's own.

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "declarations/lessonbook/ServicesTravailAFaire.h"
#include "services/lessonbook/ServiceCahierDeTexte.h"
#include "services/lessonbook/ServiceCategorieCahierDeTexte.h"
#include "services/lessonbook/ServiceContenuDeCours.h"
#include "services/lessonbook/ServiceRelationCahierDeTexteElement.h"
#include "services/lessonbook/ServiceRelationDocumentJointTAF.h"
#include "services/lessonbook/ServiceRelationTravailAFaireEleve.h"
#include "services/lessonbook/ServiceTravailAFaire.h"
#include "services/lessonbook/ServiceVisaCahierDeTexte.h"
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
#include "tables/homework/TableBrv_TravailAFaire.h"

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
        TServiceInvocable::Creer<TServiceCahierDeTexte>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceVisaCahierDeTexte>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCategorieCahierDeTexte>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceContenuDeCours>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationCahierDeTexteElement>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceTravailAFaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationTravailAFaireEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDocumentJointTAF>(Liste.get(), Base());
    }
    ~TBaseProgressionsEssai() { TFichierProgrammes::DefinirDossierEssai(String()); }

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
    // A content in the folder, through the contents' service.
    uint32_t Contenu(uint32_t ADossier, const String& ATitre) {
        uint32_t n = 0;
        Service<IServiceContenuDeCours>()->CreerDeDossierProgression(ADossier, ATitre, n);
        return n;
    }
    // A homework item in the folder, with its text, through the homework service.
    uint32_t Travail(uint32_t ADossier, const String& ATitre, const String& ALibelle) {
        uint32_t n = 0;
        Service<IServiceTravailAFaire>()->CreerDeDossierProgression(ADossier, G2_AFaire, ATitre, n);
        Service<IServiceTravailAFaire>()->ModifierLibelle(n, ALibelle);
        return n;
    }
    TypeTravailAFaire LeTravail(uint32_t ANumero) const {
        TypeTravailAFaire w{};
        Base()->XiTravailAFaire()->LireArticle(ANumero, w);
        return w;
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
};
