#pragma once
// The categories under which the administration window groups a user group's functional
// rights, and the list of categories offered for each kind of group. The rights of one
// category, their labels and their bits are in CategorieDroitsFonctionnels.h.

#include "foundation/collections/ListeDe.h"

#include <cstdint>

enum TypeCategoriesAutorisations : uint8_t {
    LCA_Matieres,
    LCA_Professeurs,
    LCA_Classes,
    LCA_Eleves,
    LCA_Salles,
    LCA_Cours,
    LCA_Previsionnel,
    LCA_Rencontres,
    LCA_ConseilsDeClasses,
    LCA_GestionParSemaine,
    LCA_CourriersSMS,
    LCA_Generalites,
    LCA_ImportExport,
    LCA_Parametres,
    LCA_STSweb,
    LCA_Matieres_Consult,
    LCA_Professeurs_Consult,
    LCA_Classes_Consult,
    LCA_Eleves_Consult,
    LCA_Salles_Consult,
    LCA_Cours_Consult,
    LCA_Previsionnel_Consult,
    LCA_Rencontres_Consult,
    LCA_ConseilsDeClasses_Consult,
    LCA_GestionParSemaine_Consult,
    LCA_CourriersSMS_Consult,
    LCA_Generalites_Consult,
    LCA_ImportExport_Consult,
    LCA_Parametres_Consult,
    LCA_ProfesseursDeProf,
    LCA_GestionParSemaineDeProf,
    LCA_ElevesDeProf,
    LCA_SallesDeProf,
    LCA_RencontresDeProf,
    // Reserved: no list offers them and no category class exists for them.
    LCA_Reserve34,
    LCA_Reserve35,
    LCA_Reserve36,
};

// An ordered list of categories with the operations of the project's record lists.
using TypeListeCategoriesAutorisations = TypeListeDe<TypeCategoriesAutorisations>;

// The categories shown for one kind of group, in display order.
class TListeCategorieAutorisation {
public:
    virtual ~TListeCategorieAutorisation() = default;
    virtual void GetListe(TypeListeCategoriesAutorisations& AListe) const = 0;
    // The short label of a category; empty above the last ordinal.
    static String GetLibelle(int ACategorie);
};

class TListeCategoriesGroupeAdmin : public TListeCategorieAutorisation {
public:
    void GetListe(TypeListeCategoriesAutorisations& AListe) const override;
};
class TListeCategoriesGroupeModif : public TListeCategoriesGroupeAdmin {};
class TListeCategoriesGroupeModifDeProf : public TListeCategorieAutorisation {
public:
    void GetListe(TypeListeCategoriesAutorisations& AListe) const override;
};
class TListeCategoriesGroupeConsult : public TListeCategorieAutorisation {
public:
    void GetListe(TypeListeCategoriesAutorisations& AListe) const override;
};
class TListeCategoriesGroupeConsultDeProf : public TListeCategoriesGroupeModifDeProf {};
