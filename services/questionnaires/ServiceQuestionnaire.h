#pragma once
// Questionnaires: their content kept as an external file of the base (kind 12, named by
// TCorrectionQuestionnaire), their settings, the answers of their respondents, the closing of a
// respondent's questionnaire and the marks it writes in the assignments that use it, and their
// links with what uses them. The content goes back to a client through the second interface.
//
// A teacher's connection writes only the questionnaires it owns: creating, changing, replacing
// the content of, deleting or handing out another owner's is refused ("Vous n'avez pas les droits
// suffisants…"). Another connection passes (its level was checked by the server).

#include "declarations/assessment/ServicesQuestionnaires.h"
#include "services/ServiceBrivel.h"

class TServiceQuestionnaire : public TServiceBrivel,
                              public virtual IServiceQuestionnaire,
                              public virtual IServiceQuestionnaireServeur {
    TLX_CLASS(TServiceQuestionnaire, TServiceBrivel)
    TLX_INTERFACES(IServiceQuestionnaire, IServiceQuestionnaireServeur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ALibelle, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
               uint32_t ANumeroProprietaire, TFluxSerialisable* AStream, int32_t ANombreDeQuestions,
               uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroQuestionnaire, TypeQuestionnaire& AQuestionnaire) override;
    void ModifierContenuSurLeServeur(uint32_t ANumeroQuestionnaire, TFluxSerialisable* AStream,
                                     int32_t ANombreDeQuestions) override;
    void Supprimer(uint32_t ANumeroQuestionnaire) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauQuestionnaires,
                                       TypeOptionOperationTableau AOption) override;
    void RepondreALaQuestion(uint32_t ANumeroQuestionnaire, TypeGenreRepondantQuestionnaire AGenreRepondant,
                             uint32_t ANumeroRepondant, uint32_t APositionQuestion, const TypeDuree& ADureeReponse,
                             const String& AReponse) override;
    void CloturerPourRepondant(uint32_t ANumeroRelationRepondant,
                               TypeEtatQuestionnairePourRepondant AEtatQuestionnaire) override;
    void AttribuerUneNoteAuRepondantPourLeDevoir(uint32_t ANumeroRelationRepondant, uint32_t ANumeroDevoir,
                                                 bool AMettreAJourDevoir) override;
    void RelierAUnExploitant(uint32_t ANumeroQuestionnaire, TypeGenreExploitantQuestionnaire AGenreExploitant,
                             uint32_t ANumeroExploitant) override;
    void DetacherDunExploitant(uint32_t ANumeroQuestionnaire, TypeGenreExploitantQuestionnaire AGenreExploitant,
                               uint32_t ANumeroExploitant) override;

    void RecupererContenuSurLeClient(uint32_t ANumeroQuestionnaire, TFluxSerialisable*& AStream) override;

    // A teacher's connection links only its own questionnaires, and to an assignment only one
    // whose marks it writes (the link writes them); it removes a link of its own questionnaire
    // or of an assignment it marks. A missing questionnaire passes: the operation refuses it.
    static void VerifierCreationLien(TBaseXiBrv* ABase, uint32_t AQuestionnaire,
                                     TypeGenreExploitantQuestionnaire AGenre, uint32_t AExploitant);
    static void VerifierSuppressionLien(TBaseXiBrv* ABase, uint32_t AQuestionnaire,
                                        TypeGenreExploitantQuestionnaire AGenre, uint32_t AExploitant);
    // A teacher's connection writes (makes, closes, deletes) respondents' links only of its own
    // questionnaires; a respondent answering is not asked.
    static void VerifierLienRepondant(TBaseXiBrv* ABase, uint32_t AQuestionnaire);

private:
    // The closing itself, also when a respondent's last answer closes his link.
    void Cloturer(uint32_t ANumeroRelationRepondant, TypeEtatQuestionnairePourRepondant AEtatQuestionnaire);
    // The stored questionnaire (EExceptionArticleInexistant when there is none).
    TypeQuestionnaire Lire(uint32_t ANumero) const;
    // A teacher's connection may write only its own questionnaires.
    static void VerifierProprietaireDeLaConnexion(TypeGenreProprietaireQuestionnaire AGenre,
                                                  uint32_t AIdentProprietaire);
    void VerifierProprietaire(TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire) const;
    // Whether the connection may write the stored questionnaire (true for a missing one).
    static bool EstAuProprietaire(TBaseXiBrv* ABase, uint32_t AQuestionnaire);
    // Labels that cannot name a content file are refused ("Contexte d'appel incorrect").
    static void VerifierLibelle(const String& ALibelle);
    static void VerifierReglages(const TypeQuestionnaire& AQuestionnaire);
};
