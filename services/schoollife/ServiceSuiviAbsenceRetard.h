#pragma once
// The follow-ups of absences, lateness, meal and boarding absences: what the school sent about
// one element, by which medium, by whom and when, the answer, a comment, the templates used.
// Plain table writes, and the copy of the follow-ups with content of one element to another.

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "services/ServiceBrivel.h"

class TServiceSuiviAbsenceRetard : public TServiceBrivel, public virtual IServiceSuiviAbsenceRetard {
    TLX_CLASS(TServiceSuiviAbsenceRetard, TServiceBrivel)
    TLX_INTERFACES(IServiceSuiviAbsenceRetard)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // Something was sent or answered, or a template used: what a copy keeps.
    static bool SuiviAUnContenu(const TypeSuiviAbsenceRetard& ASuivi);

    void Creer(TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroSuiviAbsenceRetard, TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) override;
    void ModifierMedia(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroMedia) override;
    void ModifierPersonnel(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroPersonnel) override;
    void ModifierDate(uint32_t ANumeroSuiviAbsenceRetard, const TDateTime& ADate) override;
    void ModifierInterlocuteur(uint32_t ANumeroSuiviAbsenceRetard, const String& AInterlocuteur) override;
    void ModifierMediaDeReponse(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroMedia) override;
    void ModifierPersonnelDeReponse(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroPersonnel) override;
    void ModifierDateReponse(uint32_t ANumeroSuiviAbsenceRetard, const TDateTime& ADate) override;
    void ModifierInterlocuteurReponse(uint32_t ANumeroSuiviAbsenceRetard,
                                      const String& AInterlocuteur) override;
    void ModifierCommentaire(uint32_t ANumeroSuiviAbsenceRetard, const String& ACommentaire) override;
    void ModifierDeploiement(uint32_t ANumeroSuiviAbsenceRetard, bool ADeploye) override;
    void ModifierPublicationWeb(uint32_t ANumeroSuiviAbsenceRetard, bool APublicationWeb) override;
    void ModifierLettreType(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroLettreType) override;
    ComPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauSuivisAbsenceRetard,
                                                uint32_t ANumeroLettreType,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierSMSType(uint32_t ANumeroSuiviAbsenceRetard, uint32_t ANumeroSMSType) override;
    ComPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSuivisAbsenceRetard,
                                             uint32_t ANumeroSMSType,
                                             TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> DupliquerFils(TypeGenreAbsenceRetard AGenreAbsenceRetard,
                                    uint32_t ANumeroOldNumeroElement,
                                    uint32_t ANumeroNewNumeroElement) override;
    void Supprimer(uint32_t ANumeroSuiviAbsenceRetard) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSuivis,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void ModifierSuivi(uint32_t ANumero, F&& AChangement);
};
