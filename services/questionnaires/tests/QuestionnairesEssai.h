#pragma once
// The marks fixture with the questionnaire services, the document services over an external-file
// configuration that keeps questionnaires (kind 12, under "<base>.fichiers/Questionnaires"), an
// assignment of the maths service with a mark for each pupil, one of the physics service, a
// guardian and a second teacher; the homework and competence-evaluation link services, whose
// rows a questionnaire may be handed out with.

#include "services/competences/ServiceRelationEvaluationSousItem.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/lessonbook/ServiceTravailAFaire.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/questionnaires/ServiceQuestionnaire.h"
#include "services/questionnaires/ServiceRelationQuestionnaireExploitant.h"
#include "services/questionnaires/ServiceRelationQuestionnaireRepondant.h"
#include "tables/people/TableBrv_Responsable.h"

#include <memory>
#include <string>
#include <vector>

class TConfigurationQuestionnairesEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
    TLX_CLASS(TConfigurationQuestionnairesEssai, TObjetInterfacable)
    TLX_INTERFACES(IConfigurationFichierExterne)
public:
    TConfigurationQuestionnairesEssai() : TObjetInterfacable(true) {}
    void Initialiser(const String& AChemin) override {
        FGenre.Genre = 12;
        FGenre.RepertoireRacinePrincipal = AChemin + u".fichiers";
        FGenre.SousRepertoireGenre = u"Questionnaires";
    }
    String GetRepertoirePrincipal() override { return FGenre.RepertoireRacinePrincipal; }
    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override { return AGenre == 12 ? &FGenre : nullptr; }
    void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) override { AGenres = {&FGenre}; }

private:
    TInfosGenreFichierExterne FGenre;
};

class TInstanciateurQuestionnairesEssai : public TInstanciateurConfigurationFichierExterne {
    TLX_CLASS(TInstanciateurQuestionnairesEssai, TInstanciateurConfigurationFichierExterne)
public:
    TInstanciateurQuestionnairesEssai() : TInstanciateurConfigurationFichierExterne(nullptr) {}
    void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) override {
        AConfiguration = new TConfigurationQuestionnairesEssai;
    }
};

struct TBaseQuestionnairesEssai : TBaseNotesEssai {
    TBaseQuestionnairesEssai() {
        Base()->FichiersExternes->SetInstanciateurConfiguration(Instanciateur.get());
        Base()->FichiersExternes->InitialiserConfiguration(Dossier.Nom("ecole"));
        CreerServicesDocuments(Liste.get(), Base(), Controle.get());
        TServiceInvocable::Creer<TServiceQuestionnaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationQuestionnaireExploitant>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationQuestionnaireRepondant>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceTravailAFaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationEvaluationSousItem>(Liste.get(), Base());
        DevoirQuiz = Devoir(Maths);
        AutreDevoir = Devoir(Physique);
        for (uint32_t e : Eleves) NotesDuControle.push_back(Noter(DevoirQuiz, e, NoteEssai(1)));
        TypeResponsable r{};
        Base()->XiResponsable()->RemplirArticleDefaut(r);
        r.Nom = u"DURAND";
        r.Ident = Base()->XiResponsable()->ProchainIdent();
        Parent = Base()->XiResponsable()->CreerArticleSansControle(r);
        Collegue = NouveauProfesseur(u"DURAND");
    }
    // The teacher's folder of questionnaires, as the store names it.
    String DossierDuProfesseur() const {
        return Format(u"prof%u\\", Base()->XiProfesseur()->IdentDeNumero(Professeur));
    }
    std::filesystem::path Racine() const {
        return std::filesystem::path(ToUtf8(Base()->FichiersExternes->GetRepertoireRacine(12)));
    }
    // The bytes of the file a questionnaire's row names.
    std::string Contenu(uint32_t AQuestionnaire) const {
        TypeQuestionnaire q{};
        Base()->XiQuestionnaire()->LireArticle(AQuestionnaire, q);
        return LireFichierDocumentsEssai(ToUtf8(Base()->FichiersExternes->CheminComplet(q.NumeroFichierExterne)));
    }
    String NomDuFichier(uint32_t AQuestionnaire) const {
        TypeQuestionnaire q{};
        Base()->XiQuestionnaire()->LireArticle(AQuestionnaire, q);
        TypeFichierExterne f{};
        Base()->FichiersExternes->LireArticle(q.NumeroFichierExterne, f);
        return f.CheminRelatif;
    }

    ComPtr<TInstanciateurQuestionnairesEssai> Instanciateur{new TInstanciateurQuestionnairesEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
    uint32_t DevoirQuiz = 0, AutreDevoir = 0, Parent = 0, Collegue = 0;
    std::vector<uint32_t> NotesDuControle;
};

// The class descriptors are defined in QuestionnairesServeur_test.cpp.

// An answers or solutions document of the given texts, question 1 first.
inline TypeXMLCompresse ReponsesEssai(std::initializer_list<const char16_t*> ATextes) {
    TypeXMLCompresse r;
    int32_t question = 0;
    for (const char16_t* t : ATextes) TXiRelationQuestionnaireRepondant::EnregistrerReponse(r, ++question, t);
    return r;
}
