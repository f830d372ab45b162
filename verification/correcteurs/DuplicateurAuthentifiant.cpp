#include "verification/correcteurs/DuplicateurAuthentifiant.h"

#include "declarations/internships/ServicesStages.h"
#include "verification/rules/FournisseurVerification.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

#include <algorithm>
#include <functional>
#include <optional>

// What the duplicator does with one table of people: how to read the kind of record a person
// had, how its service detaches it, and how the shared login comes back to it.
struct TDuplicateurAuthentifiant::TTablePersonnes {
    using TModification = std::function<void(uint32_t, TypeAuthentifiant&)>;

    TXiClientServeur_* Table = nullptr;
    std::function<TypeGenreAuthentifiant(uint32_t)> Genre;
    std::function<void(uint32_t, TypeGenreAuthentifiant)> AffecterInitial;
    // The kind of connection the table's records carry; none: the shared record's.
    std::optional<TypeGenreConnexion> Connexion;
    // Null: a record of that kind is left as its detachment made it.
    TModification ENT, CAS, Kelvora;
    // The product's own login: by login then password (pupils, tutors), or by whole record.
    std::function<void(uint32_t, const String&)> ModifierLogin;
    std::function<void(uint32_t, const String&, bool)> ModifierMotDePasse;
    TModification ModifierAuthentifiant;
};

namespace duplicateur_authentifiant {

// The first of the person's fields naming the record, the product's own when none does.
template <class TRecord>
TypeGenreAuthentifiant GenreDe(const TRecord& APersonne, uint32_t ANumeroAuthentifiant) {
    if (APersonne.NumeroAuthentifiant == ANumeroAuthentifiant) return GAut_Brivel;
    if (APersonne.NumeroAuthentifiantCAS == ANumeroAuthentifiant) return GAut_CAS;
    if (APersonne.NumeroAuthentifiantENT == ANumeroAuthentifiant) return GAut_ENT;
    if constexpr (requires { APersonne.NumeroAuthentifiantKelvora; })
        if (APersonne.NumeroAuthentifiantKelvora == ANumeroAuthentifiant) return GAut_Kelvora;
    return GAut_Brivel;
}

template <class TRecord, class TTable, class I>
void Decrire(TDuplicateurAuthentifiant::TTablePersonnes& ADescription, TTable* ATable, const ComPtr<I>& AService,
             uint32_t ANumeroAuthentifiant) {
    ADescription.Table = ATable;
    ADescription.Genre = [ATable, ANumeroAuthentifiant](uint32_t APersonne) {
        TRecord personne{};
        ATable->LireArticle(APersonne, personne);
        return GenreDe(personne, ANumeroAuthentifiant);
    };
    ADescription.AffecterInitial = [AService](uint32_t APersonne, TypeGenreAuthentifiant AGenre) {
        AService->AffecterAuthentifiantInitialDeGenre(APersonne, AGenre);
    };
}

// Logins by text for the workspace and CAS (pupils, tutors).
template <class I>
void LoginsParTexte(TDuplicateurAuthentifiant::TTablePersonnes& ADescription, const ComPtr<I>& AService) {
    ADescription.ENT = [AService](uint32_t P, TypeAuthentifiant& A) { AService->ModifierLoginENT(P, A.Login.EnChaineHexa()); };
    ADescription.CAS = [AService](uint32_t P, TypeAuthentifiant& A) { AService->ModifierLoginCAS(P, A.Login.EnChaineHexa()); };
    ADescription.ModifierLogin = [AService](uint32_t P, const String& ALogin) { AService->ModifierLogin(P, ALogin); };
    ADescription.ModifierMotDePasse = [AService](uint32_t P, const String& AMotDePasse, bool AMasquer) {
        AService->ModifierMotDePasse(P, AMotDePasse, AMasquer);
    };
}

template <class I>
void CASParEnregistrement(TDuplicateurAuthentifiant::TTablePersonnes& ADescription, const ComPtr<I>& AService) {
    ADescription.CAS = [AService](uint32_t P, TypeAuthentifiant& A) { AService->ModifierAuthentifiantCAS(P, A, false); };
    ADescription.ModifierAuthentifiant = [AService](uint32_t P, TypeAuthentifiant& A) {
        AService->ModifierAuthentifiant(P, A, false);
    };
}

} // namespace duplicateur_authentifiant

void TDuplicateurAuthentifiant::DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiBrv* ABaseXiBrv) {
    using namespace duplicateur_authentifiant;
    FBaseXiBrv = ABaseXiBrv;
    FNumeroAuthentifiant = ANumeroAuthentifiant;
    FReferencants.clear();
    FRapport.clear();
    TXiAuthentifiant* logins = ABaseXiBrv->XiAuthentifiant();
    FAuthentifiant = TypeAuthentifiant{};
    if (!logins->TryLireArticle(ANumeroAuthentifiant, FAuthentifiant)) logins->RemplirArticleDefaut(FAuthentifiant);

    // The provider raises for a service the base does not serve, before anything is changed.
    const auto eleves = TFournisseurVerification::Service<IServiceEleve>(ABaseXiBrv);
    const auto inspecteurs = TFournisseurVerification::Service<IServiceInspecteurPedagogique>(ABaseXiBrv);
    const auto maitres = TFournisseurVerification::Service<IServiceMaitreDeStage>(ABaseXiBrv);
    const auto personnels = TFournisseurVerification::Service<IServicePersonnel>(ABaseXiBrv);
    const auto professeurs = TFournisseurVerification::Service<IServiceProfesseur>(ABaseXiBrv);
    const auto responsables = TFournisseurVerification::Service<IServiceResponsable>(ABaseXiBrv);

    TTablePersonnes tEleves, tInspecteurs, tMaitres, tPersonnels, tProfesseurs, tResponsables;
    Decrire<TypeEleve>(tEleves, ABaseXiBrv->XiEleve(), eleves, ANumeroAuthentifiant);
    LoginsParTexte(tEleves, eleves);
    Decrire<TypeInspecteurPedagogique>(tInspecteurs, ABaseXiBrv->XiInspecteurPedagogique(), inspecteurs, ANumeroAuthentifiant);
    tInspecteurs.Connexion = GConnex_Academie;
    tInspecteurs.ENT = [inspecteurs](uint32_t P, TypeAuthentifiant& A) {
        inspecteurs->ModifierLoginENT(P, A.Login.EnChaineHexa());
    };
    CASParEnregistrement(tInspecteurs, inspecteurs);
    Decrire<TypeMaitreDeStage>(tMaitres, ABaseXiBrv->XiMaitreDeStage(), maitres, ANumeroAuthentifiant);
    LoginsParTexte(tMaitres, maitres);
    Decrire<TypePersonnel>(tPersonnels, ABaseXiBrv->XiPersonnel(), personnels, ANumeroAuthentifiant);
    tPersonnels.Connexion = GConnex_PersonnelProfs;
    tPersonnels.ENT = [personnels](uint32_t P, TypeAuthentifiant& A) { personnels->ModifierLoginENT(P, A.Login.EnChaineHexa()); };
    CASParEnregistrement(tPersonnels, personnels);
    Decrire<TypeProfesseur>(tProfesseurs, ABaseXiBrv->XiProfesseur(), professeurs, ANumeroAuthentifiant);
    tProfesseurs.Connexion = GConnex_PersonnelProfs;
    tProfesseurs.ENT = [professeurs](uint32_t P, TypeAuthentifiant& A) { professeurs->ModifierAuthentifiantENT(P, A, false); };
    tProfesseurs.Kelvora = [professeurs](uint32_t P, TypeAuthentifiant& A) {
        professeurs->ModifierAuthentifiantKelvora(P, A, false);
    };
    CASParEnregistrement(tProfesseurs, professeurs);
    Decrire<TypeResponsable>(tResponsables, ABaseXiBrv->XiResponsable(), responsables, ANumeroAuthentifiant);
    tResponsables.Connexion = GConnex_Resp;
    tResponsables.ENT = [responsables](uint32_t P, TypeAuthentifiant& A) { responsables->ModifierAuthentifiantENT(P, A, false); };
    CASParEnregistrement(tResponsables, responsables);

    for (const TTablePersonnes* t : {&tInspecteurs, &tResponsables, &tProfesseurs, &tPersonnels, &tMaitres, &tEleves})
        Rassembler(*t);
    try {
        TFournisseurVerification::Service<IServiceAuthentifiant>(ABaseXiBrv)->Supprimer(ANumeroAuthentifiant);
    } catch (const Exception&) {
        // Still named somewhere or already gone: the people have their own records now.
    }
    for (const TTablePersonnes* t : {&tEleves, &tInspecteurs, &tMaitres, &tPersonnels, &tProfesseurs, &tResponsables})
        Recreer(*t);
}

void TDuplicateurAuthentifiant::Rassembler(const TTablePersonnes& ATable) {
    std::vector<uint32_t> personnes;
    FBaseXiBrv->XiAuthentifiant()->NumerosReferencants(FNumeroAuthentifiant, ATable.Table, personnes);
    TGenresParPersonne& genres = FReferencants[ATable.Table->ClassName()];
    for (uint32_t personne : personnes) {
        try {
            const TypeGenreAuthentifiant genre = ATable.Genre(personne);
            ATable.AffecterInitial(personne, genre);
            genres.emplace_back(personne, genre);
        } catch (const Exception&) {
            // Left out: it keeps the shared record, which then cannot be deleted.
        }
    }
}

bool TDuplicateurAuthentifiant::PossedeDeja(const TTablePersonnes& ATable, uint32_t APersonne,
                                            const TypeAuthentifiant& AAuthentifiant) const {
    TXiAuthentifiant* logins = FBaseXiBrv->XiAuthentifiant();
    const uint32_t trouve =
        logins->ChercherParLogin(AAuthentifiant.Login, AAuthentifiant.GenreAuthentifiant, AAuthentifiant.GenreConnexion);
    if (trouve == 0) return false;
    std::vector<uint32_t> personnes;
    logins->NumerosReferencants(trouve, ATable.Table, personnes);
    return std::find(personnes.begin(), personnes.end(), APersonne) != personnes.end();
}

void TDuplicateurAuthentifiant::Recreer(const TTablePersonnes& ATable) {
    const auto it = FReferencants.find(ATable.Table->ClassName());
    if (it == FReferencants.end()) return;
    TypeAuthentifiant w = FAuthentifiant;
    if (ATable.Connexion) w.GenreConnexion = *ATable.Connexion;
    int32_t compteur = 0;
    // Tried again with the next number appended while the service refuses; the numbers of one
    // table follow each other. False after the person's 99th numbered attempt.
    const auto essayer = [&](const std::function<void()>& AAppel) {
        for (int32_t essais = 0;; ++essais) {
            try {
                AAppel();
                return true;
            } catch (const Exception&) {
                if (essais >= NombreMaxNumerosLogin) return false;
                ++compteur;
                w.Login.DeChaine(Format(u"%s%d", w.Login.EnChaine(), compteur));
            }
        }
    };
    for (const auto& filee : it->second) {
        const uint32_t personne = filee.first;
        const TypeGenreAuthentifiant genre = filee.second;
        w.GenreAuthentifiant = genre;
        const TTablePersonnes::TModification* secondaire =
            genre == GAut_ENT ? &ATable.ENT : genre == GAut_CAS ? &ATable.CAS : genre == GAut_Kelvora ? &ATable.Kelvora : nullptr;
        if (secondaire) {
            if (!*secondaire) continue;
            try {
                (*secondaire)(personne, w);
            } catch (const Exception&) {
                // The person keeps the initial record its detachment gave it.
            }
            continue;
        }
        const bool possede = PossedeDeja(ATable, personne, w);
        bool fait = true;
        if (ATable.ModifierLogin) {
            if (!possede) fait = essayer([&] { ATable.ModifierLogin(personne, w.Login.EnChaineHexa()); });
            if (fait) ATable.ModifierMotDePasse(personne, w.MotDePasse.EnChaineHexa(), w.MasquerMDP);
        } else if (possede) {
            const uint32_t trouve =
                FBaseXiBrv->XiAuthentifiant()->ChercherParLogin(w.Login, w.GenreAuthentifiant, w.GenreConnexion);
            TFournisseurVerification::Service<IServiceAuthentifiant>(FBaseXiBrv)->ModifierMotDePasseEnHexa(trouve, w.MotDePasse.EnChaineHexa());
        } else {
            fait = essayer([&] { ATable.ModifierAuthentifiant(personne, w); });
        }
        if (!fait)
            FRapport += Format(u"%s n°%d : identifiant refusé après %d essais numérotés, l'authentifiant initial est conservé",
                               ATable.Table->ClassName(), personne, NombreMaxNumerosLogin) +
                        u"\r\n";
    }
}
