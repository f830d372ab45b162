#pragma once
// The history lines of pupils' past results. A line names its pupil, teacher and class either as
// a current row or as a historical copy, as its genre fields say. A parent line holds its own
// ident as its parent's; its children hold its ident and are never parents themselves, so the
// lines form two levels: a change of parent that would close a cycle is refused.

#include "declarations/assessment/ServicesHistoriques.h"
#include "services/ServiceBrivel.h"

class TServiceHistorique : public TServiceBrivel, public virtual IServiceHistorique {
    TLX_CLASS(TServiceHistorique, TServiceBrivel)
    TLX_INTERFACES(IServiceHistorique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) override;
    void ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) override;
    void ModifierNumeroClasse(uint32_t ANumeroHistorique, TypeGenreClasseHistorique AGenreClasseHistorique,
                              uint32_t ANumeroClasse) override;
    void ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique, uint32_t ANumeroMetaMatiere) override;
    void ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) override;
    void ModifierNumeroEleve(uint32_t ANumeroHistorique, TypeGenreEleveHistorique AGenreEleveHistorique,
                             uint32_t ANumeroEleve) override;
    void ModifierNumeroProfesseur(uint32_t ANumeroHistorique, TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                  uint32_t ANumeroProfesseur) override;
    void ModifierMoyenneEleve(uint32_t ANumeroHistorique, uint16_t AMoyenneEleve) override;
    void ModifierMoyenneClasse(uint32_t ANumeroHistorique, uint16_t AMoyenneClasse) override;
    // A parent line takes its children with it.
    void Supprimer(uint32_t ANumeroHistorique) override;
    // Then, unless the loop raised, the historical teachers, pupils and classes nothing names any
    // more are deleted through their services; what those purges refuse is dropped.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauHistoriques,
                                       TypeOptionOperationTableau AOption) override;

private:
    // The table of a genre's value among the base's associations (EArgumentInvalide beyond them).
    template <class G>
    TXiClientServeur_* TableDuGenre(G AGenre) const;
    template <class F>
    void Ecrire(uint32_t ANumeroHistorique, F&& AChangement);
    void VerifierValeurs(const TypeHistorique& AHistorique) const;
    void PurgerCopiesSansReference();
};
