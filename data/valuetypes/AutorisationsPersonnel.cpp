#include "data/valuetypes/AutorisationsPersonnel.h"

#define COPIER(...) TLX_POUR_CHAQUE(COPIER_UN_, _, __VA_ARGS__)
#define COPIER_UN_(_, Champ) r.Champ = a.Champ;

namespace AutorisationsPersonnel {

namespace {

// The sections before 21 and before the common format.
template <class T>
TypeRubriqueAutorisation ConvertirRubriqueAncienne(const T& a) {
    TypeRubriqueAutorisation r{};
    r.SaisieAutorisee = a.SaisieAutorisee;
    r.AutAbsence = a.AutAbsence.Convert();
    r.AutVieEtablissement = a.AutVieEtablissement.Convert();
    r.AutEleve.ConsulterTrombinoscope = true;
    return r;
}

} // namespace

TypeAutorisationAbsence TypeNetAutorisationAbsenceAvant21::Convert() const {
    const auto& a = *this;
    TypeAutorisationAbsence r{};
    COPIER(AutoriserSaisie_Absence, ModifierMotifs_Absence, AutoriserSaisie_AbsenceRepas,
           AutoriserSaisie_AbsenceInternat, AutoriserSaisie_FeuilleAppel, SaisieSimplifiee_FeuilleAppel,
           AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS)
    return r;
}

TypeAutorisationVieEtablissement TypeNetAutorisationVieEtablissementAvant21::Convert() const {
    const auto& a = *this;
    TypeAutorisationVieEtablissement r{};
    COPIER(ConsulterActualites, ConsulterAgenda, ConsulterMenus)
    return r;
}

TypeRubriqueAutorisation TypeNetRubriqueAutorisationAvant22::Convert() const {
    const auto& a = *this;
    TypeRubriqueAutorisation r{};
    COPIER(SaisieAutorisee, AutAbsence, AutPunition, AutVieEtablissement, AutCompetence, AutInfos)
    r.AutEleve.ConsulterTrombinoscope = true;
    return r;
}

TypeRubriqueAutorisation TypeNETRubriqueAutorisationAvant21::Convert() const {
    TypeRubriqueAutorisation r = ConvertirRubriqueAncienne(*this);
    r.AutCompetence = AutCompetence;
    return r;
}

TypeRubriqueAutorisation TypeNetRubriqueAutorisationAvantBrivel::Convert() const {
    return ConvertirRubriqueAncienne(*this);
}

} // namespace AutorisationsPersonnel

#undef COPIER
#undef COPIER_UN_
