#include "exchange/nationalbuild/ResponsablesGEP.h"

#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/pattern/RechercheTolerante.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <algorithm>
#include <set>
#include <vector>

namespace responsables_gep {

void ConstruireResponsable(TBaseXiBrv* ABase, const TypeResponsableGEP& G, uint32_t AVille, TypeResponsable& R,
                           TypeCoordonnees& C) {
    ABase->XiResponsable()->RemplirArticleDefaut(R);
    R.Nom = G.Nom;
    R.Prenoms = G.Prenoms;
    R.NumeroCivilite = G.NumeroCivilite;
    R.NumeroSituation = G.NumeroSituation;
    R.NumeroProfession = G.NumeroProfession;
    R.IdPrv = G.IdPrv;
    R.IdentSconet = G.IdentSconet;
    ABase->XiCoordonnees()->RemplirArticleDefaut(C);
    C.Adresse1 = G.Adresse1;
    C.Adresse2 = G.Adresse2;
    C.Adresse3 = G.Adresse3;
    C.Adresse4 = G.Adresse4;
    C.CodePostal = G.CodePostal;
    C.NumeroVille = AVille;
    C.NumeroPays = G.NumeroPays;
    C.TelephoneFixe = G.Telephone;
    C.TelephonePortable.Numero = G.TelephonePortable;
    C.AutreTelephone = G.AutreTelephone;
    C.SMSAutorise = G.AvecSMS;
    C.AdressePrivee = G.AdressePrivee;
    C.Email = G.Email;
}

// Whether one of the guardian's pupils is linked to a mirror pupil of AElevesGEP.
bool AUnElevePartage(TBaseXiBrv* ABase, uint32_t AResponsable, const std::vector<uint32_t>& AElevesGEP) {
    for (const uint32_t eleve : ABase->XiRelationEleveResponsable()->NumerosElevesDuResponsable(AResponsable)) {
        const uint32_t eleveGEP = ABase->XiEleve()->GetArticleExistant(eleve)->Contenu().NumeroEleveGEP;
        if (eleveGEP != 0 && std::find(AElevesGEP.begin(), AElevesGEP.end(), eleveGEP) != AElevesGEP.end())
            return true;
    }
    return false;
}

// The base guardian the mirror guardian is: same identity and first line under its civility,
// then under each civility of the base; else one of the same names whose pupil is linked to a
// mirror pupil of this mirror guardian; else (AParIdentifiant) one of the same national
// identifier whose pupil is, a guardian whose name changed since the last files. 0 when none.
uint32_t Reconnaitre(TBaseXiBrv* ABase, uint32_t AResponsableGEP, const TypeResponsableGEP& G,
                     bool& AParIdentifiant) {
    AParIdentifiant = false;
    TXiResponsable* responsables = ABase->XiResponsable();
    if (const uint32_t r =
            responsables->ChercherParIdentiteEtAdresse(G.Nom, G.Prenoms, G.Adresse1, G.NumeroCivilite, false))
        return r;
    for (TParcoursIndex<TypeCivilite> p = ABase->XiCivilite()->GetEnumerator(); p.Suivant();)
        if (const uint32_t r = responsables->ChercherParIdentiteEtAdresse(G.Nom, G.Prenoms, G.Adresse1, p.Numero(), false))
            return r;
    const std::vector<uint32_t> elevesGEP = ABase->XiRelationEleveGEPResponsableGEP()->ElevesDeResponsable(AResponsableGEP);
    for (const uint32_t candidat : responsables->NumerosResponsablesParNomEtPrenoms(G.Nom, G.Prenoms, true))
        if (AUnElevePartage(ABase, candidat, elevesGEP)) return candidat;
    if (G.IdentSconet != 0)
        for (const uint32_t candidat :
             NumerosParChamp(responsables->IndexIdentSconet, &TypeResponsable::IdentSconet, G.IdentSconet))
            if (AUnElevePartage(ABase, candidat, elevesGEP)) {
                AParIdentifiant = true;
                return candidat;
            }
    return 0;
}

// What the files changed of a guardian found, written in one call; true when anything changed.
// ANoms: the guardian was found by his national identifier, his names are the files' ones.
bool MettreAJour(TBaseXiBrv* ABase, IServiceResponsable& AService, uint32_t AResponsable, const TypeResponsable& N,
                 const TypeCoordonnees& NC, TypeOptionsChampsVidesGEP AOptions, bool ANoms) {
    TypeResponsable R;
    ABase->XiResponsable()->LireArticle(AResponsable, R);
    TypeCoordonnees C;
    ABase->XiResponsable()->GetCoordonnees(AResponsable, C);
    bool change = false;
    const auto numero = [&](uint32_t& A, uint32_t B) { change |= CopierChampGEP(A, B, B != 0); };
    if (ANoms) {
        change |= CopierChampGEP(R.Nom, N.Nom, !Trim(N.Nom).empty());
        change |= CopierChampGEP(R.Prenoms, N.Prenoms, !Trim(N.Prenoms).empty());
    }
    numero(R.NumeroCivilite, N.NumeroCivilite);
    numero(R.NumeroSituation, N.NumeroSituation);
    numero(R.NumeroProfession, N.NumeroProfession);
    change |= CopierChampGEP(R.IdentSconet, N.IdentSconet, true);
    const bool adresse = !NC.Adresse1.empty() || !NC.Adresse2.empty() || !NC.Adresse3.empty() || !NC.Adresse4.empty();
    change |= CopierChampGEP(C.Adresse1, NC.Adresse1, adresse);
    change |= CopierChampGEP(C.Adresse2, NC.Adresse2, adresse);
    change |= CopierChampGEP(C.Adresse3, NC.Adresse3, adresse);
    change |= CopierChampGEP(C.Adresse4, NC.Adresse4, adresse);
    change |= CopierChampGEP(C.CodePostal, NC.CodePostal, !NC.CodePostal.empty());
    numero(C.NumeroVille, NC.NumeroVille);
    numero(C.NumeroPays, NC.NumeroPays);
    const bool telephones = AOptions.Contains(OCV_Telephones);
    change |= CopierChampGEP(C.TelephoneFixe, NC.TelephoneFixe, telephones || !NC.TelephoneFixe.empty());
    change |= CopierChampGEP(C.TelephonePortable.Numero, NC.TelephonePortable.Numero,
                     telephones || !NC.TelephonePortable.Numero.empty());
    change |= CopierChampGEP(C.AutreTelephone, NC.AutreTelephone, telephones || !NC.AutreTelephone.empty());
    change |= CopierChampGEP(C.SMSAutorise, NC.SMSAutorise, NC.SMSAutorise);
    change |= CopierChampGEP(C.AdressePrivee, NC.AdressePrivee, true);
    change |= CopierChampGEP(C.Email, NC.Email, AOptions.Contains(OCV_EmailEtPortable) || !NC.Email.empty());
    if (change) AService.ModifierSurModeleAvecCoordonnees(AResponsable, R, C);
    if (R.IdPrv != N.IdPrv && IdPrvGEPValide(N.IdPrv)) {
        AService.ModifierIdPrv(AResponsable, N.IdPrv);
        change = true;
    }
    return change;
}

struct TServicesLiens {
    ComPtr<IServiceRelationEleveResponsable> Relations;
    ComPtr<IServiceRencontre> Rencontres;
};

// The pupil's meeting sessions.
std::vector<uint32_t> SessionsDeLEleve(TBaseXiBrv* ABase, uint32_t AEleve) {
    std::set<uint32_t> sessions;
    for (const uint32_t r : ABase->XiRencontre()->NumerosRencontresDeLEleve(AEleve))
        sessions.insert(ABase->XiRencontre()->GetArticleExistant(r)->Contenu().NumeroSessionRencontre);
    sessions.erase(0);
    return {sessions.begin(), sessions.end()};
}

// The legal guardians the files give the pupil, by rank (0 for none), with their kinship.
struct TLegaux {
    uint32_t Responsable[3] = {0, 0, 0};
    uint32_t Lien[3] = {0, 0, 0};
};
TLegaux LegauxDuMiroir(TBaseXiBrv* ABase, uint32_t AEleveGEP, const TypeAssociationResponsablesGEP& AAssociation) {
    TLegaux legaux;
    TXiRelationEleveGEPResponsableGEP* liens = ABase->XiRelationEleveGEPResponsableGEP();
    for (const uint32_t l : liens->LiensDEleveGEP(AEleveGEP)) {
        const TypeRelationEleveGEPResponsableGEP& lien = liens->GetArticleExistant(l)->Contenu();
        if (lien.ResponsableLegal != 1 && lien.ResponsableLegal != 2) continue;
        const auto a = AAssociation.find(lien.NumeroResponsableGEP);
        if (a == AAssociation.end() || !ABase->XiResponsable()->Existe(a->second)) continue;
        if (legaux.Responsable[lien.ResponsableLegal] != 0) continue; // the first link of a rank
        legaux.Responsable[lien.ResponsableLegal] = a->second;
        legaux.Lien[lien.ResponsableLegal] = lien.NumeroLienParente;
    }
    if (legaux.Responsable[1] == legaux.Responsable[2]) legaux.Responsable[2] = 0;
    return legaux;
}

// The second legal guardian receives the pupil's information when there is no first one, or when
// it has a civility and its address says something the first one's does not.
void ReglerDestinataires(TBaseXiBrv* ABase, TServicesLiens& S, uint32_t AEleve) {
    TXiRelationEleveResponsable* relations = ABase->XiRelationEleveResponsable();
    const uint32_t relation2 = relations->ChercherRelationDeRangLegal(AEleve, 2);
    if (relation2 == 0) return;
    const uint32_t relation1 = relations->ChercherRelationDeRangLegal(AEleve, 1);
    bool destinataire = relation1 == 0;
    if (!destinataire) {
        const uint32_t r1 = relations->GetArticleExistant(relation1)->Contenu().NumeroResponsable;
        const uint32_t r2 = relations->GetArticleExistant(relation2)->Contenu().NumeroResponsable;
        if (ABase->XiResponsable()->GetArticleExistant(r2)->Contenu().NumeroCivilite != 0) {
            TypeCoordonnees a, b;
            ABase->XiResponsable()->GetCoordonnees(r1, a);
            ABase->XiResponsable()->GetCoordonnees(r2, b);
            const auto differe = [](const String& A, const String& B) {
                return !Trim(B).empty() && !NomsEquivalents(Trim(A), Trim(B));
            };
            destinataire = differe(a.Adresse1, b.Adresse1) || differe(a.Adresse2, b.Adresse2) ||
                           differe(a.Adresse3, b.Adresse3) || differe(a.Adresse4, b.Adresse4) ||
                           differe(a.CodePostal, b.CodePostal) ||
                           (b.NumeroVille != 0 && b.NumeroVille != a.NumeroVille);
        }
    }
    const TypeRelationEleveResponsable& r = relations->GetArticleExistant(relation2)->Contenu();
    if (r.DestinataireInfosEleve != destinataire) S.Relations->ModifierDestinataireInfosEleve(relation2, destinataire);
    if (r.DestinataireInfosRencontre != destinataire)
        S.Relations->ModifierDestinataireInfosRencontre(relation2, destinataire);
}

// The relation of the guardian at the rank, on the model given (an empty one or the pupil's former
// relation of that rank); a relation the pair already has takes the rank instead.
void EtablirRelation(TBaseXiBrv* ABase, TServicesLiens& S, uint32_t AEleve, uint32_t AResponsable, uint32_t ALien,
                     uint32_t ARang, TypeRelationEleveResponsable AModele) {
    TXiRelationEleveResponsable* relations = ABase->XiRelationEleveResponsable();
    if (const uint32_t existante = relations->ChercherRelation(AEleve, AResponsable)) {
        const TypeRelationEleveResponsable& r = relations->GetArticleExistant(existante)->Contenu();
        if (r.ResponsableLegal != ARang) S.Relations->ModifierResponsableLegal(existante, ARang);
        if (ALien != 0 && r.NumeroLienParente != ALien) S.Relations->ModifierLienParente(existante, ALien);
        return;
    }
    AModele.Ident = 0;
    AModele.NumeroEleve = AEleve;
    AModele.NumeroResponsable = AResponsable;
    AModele.NumeroLienParente = ALien;
    AModele.ResponsableLegal = ARang;
    if (ARang == 1) AModele.DestinataireInfosEleve = AModele.DestinataireInfosRencontre = true;
    uint32_t cree = 0;
    S.Relations->CreerSurModele(AModele, cree);
}

TypeRelationEleveResponsable ModeleVide(TBaseXiBrv* ABase) {
    TypeRelationEleveResponsable r{};
    ABase->XiRelationEleveResponsable()->RemplirArticleDefaut(r);
    return r;
}

void CreerRelations(TBaseXiBrv* ABase, TServicesLiens& S, uint32_t AEleve, const TLegaux& ALegaux) {
    for (uint32_t rang = 1; rang <= 2; ++rang) try {
            if (ALegaux.Responsable[rang] != 0)
                EtablirRelation(ABase, S, AEleve, ALegaux.Responsable[rang], ALegaux.Lien[rang], rang, ModeleVide(ABase));
        } catch (const Exception&) {
        }
    ReglerDestinataires(ABase, S, AEleve);
}

// An update of a pupil that had legal guardians: each rank the files fill takes its guardian on
// the model of the former relation of that rank; a former guardian no longer legal loses its link
// and hands its future meetings to the guardian now at its rank. True when the guardians changed.
bool ChangerLegaux(TBaseXiBrv* ABase, TServicesLiens& S, uint32_t AEleve, const TLegaux& ANouveaux) {
    TXiRelationEleveResponsable* relations = ABase->XiRelationEleveResponsable();
    uint32_t avant[3] = {0, 0, 0};
    TypeRelationEleveResponsable modeles[3] = {ModeleVide(ABase), ModeleVide(ABase), ModeleVide(ABase)};
    for (uint32_t rang = 1; rang <= 2; ++rang)
        if (const uint32_t r = relations->ChercherRelationDeRangLegal(AEleve, rang)) {
            modeles[rang] = relations->GetArticleExistant(r)->Contenu();
            avant[rang] = modeles[rang].NumeroResponsable;
        }
    const auto nouveauLegal = [&](uint32_t AResponsable) {
        return AResponsable == ANouveaux.Responsable[1] || AResponsable == ANouveaux.Responsable[2];
    };
    bool change = false;
    // The ranks left first, so that no rank is held twice while they move; a former guardian no
    // longer legal hands its future meetings over before its link goes (one still legal at the
    // other rank keeps its own meetings).
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        const uint32_t nouveau = ANouveaux.Responsable[rang];
        if (nouveau == 0 || nouveau == avant[rang] || avant[rang] == 0) continue;
        change = true;
        const uint32_t relation = relations->ChercherRelation(AEleve, avant[rang]);
        try {
            if (nouveauLegal(avant[rang])) {
                S.Relations->ModifierResponsableLegal(relation, 0);
            } else {
                if (S.Rencontres) S.Rencontres->RemplacerResponsableAVenirDEleve(AEleve, avant[rang], nouveau);
                S.Relations->Supprimer(relation);
            }
        } catch (const Exception&) {
        }
    }
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        const uint32_t nouveau = ANouveaux.Responsable[rang];
        if (nouveau == 0) continue;
        if (nouveau != avant[rang]) change = true;
        try {
            EtablirRelation(ABase, S, AEleve, nouveau, ANouveaux.Lien[rang], rang, modeles[rang]);
        } catch (const Exception&) {
        }
    }
    ReglerDestinataires(ABase, S, AEleve);
    if (!change || !S.Rencontres) return change;
    // A rank that had no guardian: the pupil's sessions brought up to date.
    const bool separees = ABase->XiEleve()->AvecRencontresSepareesDesResponsables(AEleve);
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        if (ANouveaux.Responsable[rang] == 0 || avant[rang] != 0) continue;
        for (const uint32_t session : SessionsDeLEleve(ABase, AEleve)) try {
                if (separees)
                    S.Rencontres->MAJDElevePourSession(AEleve, session, rang);
                else
                    S.Rencontres->ReunirResponsablesDElevePourSession(AEleve, session);
            } catch (const Exception&) {
            }
    }
    return change;
}

} // namespace responsables_gep

void RecupererResponsablesGEP(TBaseXiBrv* ABase, TypeOptionsChampsVidesGEP AOptions,
                              TypeAssociationResponsablesGEP& AAssociation) {
    namespace r = responsables_gep;
    ComPtr<IServiceResponsable> service = ServiceExigeGEP<IServiceResponsable>(ABase);
    const TypeModesRecuperationGEP mode = RecuperationGEP().Mode;
    const bool majour = mode.Contains(MRG_MettreAJourEleves);
    const bool identifiantsSeuls = mode == TypeModesRecuperationGEP{MRG_IdentifiantsSeuls};
    TXiResponsable* responsables = ABase->XiResponsable();
    std::set<uint32_t> misAJour;
    std::set<uint32_t> elevesAExtraire;
    std::vector<uint32_t> miroirs;
    for (TParcoursIndex<TypeResponsableGEP> p = ABase->XiResponsableGEP()->GetEnumerator(); p.Suivant();)
        miroirs.push_back(p.Numero());
    for (const uint32_t numeroGEP : miroirs) {
        const TypeResponsableGEP miroir = ABase->XiResponsableGEP()->GetArticleExistant(numeroGEP)->Contenu();
        try {
            uint32_t ville = 0;
            if (!Trim(miroir.Ville).empty())
                AccederVilleDepuisLibelles(ABase, miroir.Ville, miroir.Departement, ville);
            TypeResponsable responsable;
            TypeCoordonnees coordonnees;
            r::ConstruireResponsable(ABase, miroir, ville, responsable, coordonnees);
            bool parIdentifiant = false;
            uint32_t trouve = r::Reconnaitre(ABase, numeroGEP, miroir, parIdentifiant);
            // Recorded first: a refused update leaves the guardian its pupils' links.
            if (trouve != 0) AAssociation[numeroGEP] = trouve;
            if (identifiantsSeuls) {
                if (trouve == 0) continue;
                if (misAJour.insert(trouve).second &&
                    responsables->GetArticleExistant(trouve)->Contenu().IdPrv != responsable.IdPrv &&
                    IdPrvGEPValide(responsable.IdPrv))
                    service->ModifierIdPrv(trouve, responsable.IdPrv);
            } else if (trouve != 0) {
                if (majour && misAJour.insert(trouve).second &&
                    r::MettreAJour(ABase, *service, trouve, responsable, coordonnees, AOptions, parIdentifiant))
                    for (const uint32_t e : ABase->XiRelationEleveResponsable()->NumerosElevesDuResponsable(trouve))
                        elevesAExtraire.insert(e);
            } else {
                if (responsable.IdPrv != IdPrvNonAttribue)
                    if (const uint32_t detenteur = responsables->ChercherParIdPrv(responsable.IdPrv))
                        service->ModifierIdPrv(detenteur, IdPrvNonAttribue);
                service->CreerAvecInfosCompletAuthDefaut(
                    responsable.Nom, responsable.Prenoms, responsable.NumeroSituation, responsable.NumeroCivilite,
                    responsable.NumeroProfession, responsable.IdPrv, responsable.EstDelegue,
                    responsable.DestinataireInfosGenerales, responsable.NbEnfantsACharge,
                    responsable.NbEnfantsSecondDegre, responsable.NbEnfantsEtablissement, responsable.IdentSconet,
                    coordonnees, trouve);
                AAssociation[numeroGEP] = trouve;
                TypeResponsable cree;
                responsables->LireArticle(trouve, cree);
                cree.EstExtrait = true;
                responsables->ModifierArticle(trouve, cree);
            }
        } catch (const Exception&) {
            // this guardian refused: the next one
        }
    }
    if (majour)
        for (const uint32_t e : elevesAExtraire) MarquerEleveExtraitGEP(ABase->XiEleve(), e);
}

void RecupererLiensElevesResponsablesGEP(TBaseXiBrv* ABase, const TypeAssociationResponsablesGEP& AAssociation) {
    namespace r = responsables_gep;
    r::TServicesLiens S{ServiceExigeGEP<IServiceRelationEleveResponsable>(ABase),
                        ServiceDeListe<IServiceRencontre>(ABase->ListeServices())};
    const bool majour = RecuperationGEP().Mode.Contains(MRG_MettreAJourEleves);
    std::vector<uint32_t> miroirs;
    for (TParcoursIndex<TypeEleveGEP> p = ABase->XiEleveGEP()->GetEnumerator(); p.Suivant();)
        if (!ABase->XiRelationEleveGEPResponsableGEP()->LiensDEleveGEP(p.Numero()).empty()) miroirs.push_back(p.Numero());
    for (const uint32_t eleveGEP : miroirs) {
        TypeEleve eleve;
        const uint32_t numero = ABase->XiEleve()->ChercherParEleveGEP(eleveGEP, eleve);
        if (numero == 0) continue;
        const r::TLegaux legaux = r::LegauxDuMiroir(ABase, eleveGEP, AAssociation);
        try {
            if (majour) {
                const bool avecLegaux =
                    !ABase->XiRelationEleveResponsable()->NumerosResponsablesLegauxDeLEleve(numero, 3).empty();
                if (!avecLegaux) {
                    r::CreerRelations(ABase, S, numero, legaux);
                    if (!ABase->XiRelationEleveResponsable()->NumerosResponsablesDeLEleve(numero).empty()) {
                        MarquerEleveExtraitGEP(ABase->XiEleve(), numero);
                        if (S.Rencontres)
                            for (const uint32_t session : r::SessionsDeLEleve(ABase, numero))
                                S.Rencontres->MAJDElevePourSession(numero, session, 3);
                    }
                } else if (r::ChangerLegaux(ABase, S, numero, legaux)) {
                    MarquerEleveExtraitGEP(ABase->XiEleve(), numero);
                }
            } else if (eleve.EstExtrait) {
                r::CreerRelations(ABase, S, numero, legaux);
            }
        } catch (const Exception&) {
            // this pupil's links refused: the next pupil
        }
    }
}
