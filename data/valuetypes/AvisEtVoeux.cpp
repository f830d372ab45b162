#include "data/valuetypes/AvisEtVoeux.h"

#include <iterator>

int32_t PrioriteRencontre(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
    struct TLigne {
        TypeVoeuRencontre Professeur;
        TypeVoeuRencontre Eleve;
    };
    static constexpr TLigne Lignes[] = {{Indispensable, Indispensable}, {Indispensable, Souhaite},
                                        {Souhaite, Indispensable},      {Indispensable, Facultatif},
                                        {Facultatif, Indispensable},    {Souhaite, Souhaite},
                                        {Souhaite, Facultatif}};
    for (int32_t i = 0; i < int32_t(std::size(Lignes)); ++i)
        if (Lignes[i].Professeur == AVoeuProfesseur && Lignes[i].Eleve == AVoeuEleve) return i;
    return 7;
}
