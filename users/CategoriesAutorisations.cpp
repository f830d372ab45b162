#include "users/CategoriesAutorisations.h"

#include <iterator>

String TListeCategorieAutorisation::GetLibelle(int ACategorie) {
    static const char16_t* const Libelles[] = {
        u"Matières", u"Professeurs", u"Classes/Groupes et Parties", u"Elèves", u"Salles", u"Cours",
        u"Prérentrée", u"Rencontres", u"Conseils de classes", u"Gestion par semaine et absences",
        u"Courriers et SMS", u"Fonctions de calcul", u"Import/Export", u"Paramètres", u"STSWEB",
        u"Matières", u"Professeurs", u"Classes/Groupes et Parties", u"Elèves", u"Salles", u"Cours",
        u"Prérentrée", u"Rencontres", u"Conseils de classes", u"Gestion par semaine et absences",
        u"Courriers et SMS", u"Impression", u"Import/Export", u"Paramètres", u"Professeurs",
        u"Gestion par semaine et absences", u"Elèves", u"Salles", u"Rencontres", u"", u"", u"",
    };
    static_assert(std::size(Libelles) == size_t(LCA_Reserve36) + 1);
    if (ACategorie < 0 || size_t(ACategorie) >= std::size(Libelles)) return String();
    return String(Libelles[ACategorie]);
}

void TListeCategoriesGroupeAdmin::GetListe(TypeListeCategoriesAutorisations& AListe) const {
    AListe.Assign({LCA_Matieres, LCA_Professeurs, LCA_Classes, LCA_Eleves, LCA_Salles, LCA_Cours,
                   LCA_GestionParSemaine, LCA_Rencontres, LCA_ConseilsDeClasses, LCA_CourriersSMS,
                   LCA_Previsionnel, LCA_STSweb, LCA_Generalites, LCA_ImportExport});
}

void TListeCategoriesGroupeModifDeProf::GetListe(TypeListeCategoriesAutorisations& AListe) const {
    AListe.Assign({LCA_ProfesseursDeProf, LCA_Classes_Consult, LCA_ElevesDeProf, LCA_SallesDeProf,
                   LCA_Cours_Consult, LCA_GestionParSemaineDeProf, LCA_RencontresDeProf,
                   LCA_ConseilsDeClasses_Consult, LCA_Generalites_Consult});
}

void TListeCategoriesGroupeConsult::GetListe(TypeListeCategoriesAutorisations& AListe) const {
    AListe.Assign({LCA_Matieres_Consult, LCA_Professeurs_Consult, LCA_Classes_Consult, LCA_Eleves_Consult,
                   LCA_Salles_Consult, LCA_Cours_Consult, LCA_GestionParSemaine_Consult, LCA_Rencontres_Consult,
                   LCA_ConseilsDeClasses_Consult, LCA_CourriersSMS_Consult, LCA_Previsionnel_Consult,
                   LCA_Generalites_Consult});
}
