#include "services/people/ServiceEleve.h"

#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TServiceEleve)

TXiEleve* TServiceEleve::Eleves() const { return Base()->XiEleve(); }

void TServiceEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiEleve* eleves = Eleves();
    EnregistrerService(
        IServiceEleve::Declaration(), TypesDeClientPersonnes,
        ParametresArticlesParNom(IServiceEleve::Declaration(),
                                 {{u"ANumeroEleve", eleves},
                                  {u"ATableauEleves", eleves},
                                  {u"ANumeroCree", eleves},
                                  // The historical pupils taken back are rows of their own table.
                                  {u"ATableauElevesHistoriques", b->XiEleveHistorique()},
                                  {u"ANumeroClasse", b->XiClasse()},
                                  {u"ANumeroAvisChefDEtablissement", b->XiAvisChefDEtablissement()},
                                  {u"ANumeroCivilite", b->XiCivilite()},
                                  {u"ANumeroCompagnieAssurance", b->XiCompagnieAssurance()},
                                  {u"ANumeroCoordonnees", b->XiCoordonnees()},
                                  {u"ANumeroDossierMedical", b->XiDossierMedical()},
                                  {u"ANumeroEleveGEP", b->XiEleveGEP()},
                                  {u"ANumeroEtablissement", b->XiEtablissement()},
                                  {u"ANumeroEtablissementBase", b->XiEtablissementBase()},
                                  {u"ANumeroExamenScolaire", b->XiExamenScolaire()},
                                  {u"ANumeroMEF", b->XiMEF()},
                                  {u"ANumeroMotifDeSortie", b->XiMotifDeSortie()},
                                  {u"ANumeroMutuelle", b->XiMutuelle()},
                                  {u"ANumeroPays", b->XiPays()},
                                  {u"ANumeroPaysNat", b->XiPays()},
                                  {u"ANumeroProvenance", b->XiProvenance()},
                                  {u"ANumeroRaisonNonCotisationMutuelle", b->XiRaisonNonCotisationMutuelle()},
                                  {u"ANumeroRegimeEleve", b->XiRegimeEleve()},
                                  {u"ANumeroRegimeSortie", b->XiRegimeSortie()},
                                  {u"ANumeroResponsable", b->XiResponsable()},
                                  {u"ANumeroStatutEleve", b->XiStatutEleve()},
                                  {u"ANumeroVille", b->XiVille()}},
                                 {{u"AEleve", eleves},
                                  {u"ACoordonnees", b->XiCoordonnees()},
                                  {u"AAuthentifiant", b->XiAuthentifiant()},
                                  {u"AAuthentifiantENT", b->XiAuthentifiant()},
                                  {u"AAuthentifiantCAS", b->XiAuthentifiant()}}));
    EnregistrerService(IServicePhotoEleve::Declaration(), TypesDeClientPersonnes,
                       {{u"LirePhotoEleve", u"ANumeroEleve", eleves},
                        {u"LireToutesPhotosEleves", u"ANumerosEleves.Elements", eleves}},
                       {{u"LirePhotoEleve", AutorisationsLecturePhoto},
                        {u"LireToutesPhotosEleves", AutorisationsLecturePhoto}});
}

void TServiceEleve::ModifierChamp(uint32_t ANumero, bool AVerifierDefaut,
                                  const std::function<void(TypeEleve&)>& AChangement) {
    if (AVerifierDefaut) VerifierModificationAutorisee(Eleves(), ANumero);
    TypeEleve e;
    Eleves()->LireArticle(ANumero, e);
    AChangement(e);
    Eleves()->ModifierArticle(ANumero, e);
}

ComPtr<IResultat> TServiceEleve::Tableau(std::span<const uint32_t> AEleves, TypeOptionOperationTableau AOption,
                                         const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableau(Eleves(), false, AEleves, AOption, CT_ToutesExceptions, AOperation);
}

bool TServiceEleve::AuthentifiantExiste(uint32_t ANumero) const { return Base()->XiAuthentifiant()->Existe(ANumero); }

void TServiceEleve::CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
    case GAut_Brivel:
    case GAut_ENT: {
        const uint32_t n = ::CreerAuthentifiantInitial(*this, Base()->XiAuthentifiant(),
                                                       Base()->RequetesAuthentifiantEleve(), AEleve.Nom, AEleve.Prenom,
                                                       AGenre);
        (AGenre == GAut_Brivel ? AEleve.NumeroAuthentifiant : AEleve.NumeroAuthentifiantENT) = n;
        break;
    }
    case GAut_CAS: AEleve.NumeroAuthentifiantCAS = 0; break;
    case GAut_Kelvora: break;
    }
}

void TServiceEleve::AssurerAuthentifiantsInitiaux(TypeEleve& AEleve) {
    if (!AuthentifiantExiste(AEleve.NumeroAuthentifiant)) CreerAuthentifiantInitial(AEleve, GAut_Brivel);
    if (!AuthentifiantExiste(AEleve.NumeroAuthentifiantENT)) CreerAuthentifiantInitial(AEleve, GAut_ENT);
}

void TServiceEleve::RestaurerHistorique(uint32_t AEleve, const String& ANom, const String& APrenom,
                                        const TDateTime& ADate) {
    TBaseXiBrv* b = Base();
    const uint32_t ancien = b->XiEleveHistorique()->ChercherParIdentite(ANom, APrenom, ADate);
    if (ancien == 0) return;
    IListeServicesInvocables* liste = GetListeProxiesServices();
    TXiHistorique* historiques = b->XiHistorique();
    const std::vector<uint32_t> entrees =
        historiques->NumerosHistoriquesDeLEleve(EH_EleveHistorique, ancien, TXiHistorique::ToutesLesAnnees, true);
    if (!entrees.empty()) {
        ComPtr<IServiceHistorique> service;
        GetServiceHistorique(liste, service);
        for (uint32_t n : entrees) {
            TypeHistorique h;
            if (!historiques->TryLireArticle(n, h)) continue;
            const uint32_t double_ =
                historiques->ChercherHistorique(h.Annee, h.NumeroNiveau, EH_Eleve, AEleve, h.NumeroMetaMatiere,
                                                h.NumeroMatiere, h.GenreProfesseurHistorique, h.NumeroProfesseur,
                                                h.GenreClasseHistorique, h.NumeroClasse);
            if (double_ != 0) {
                // A parent line the pupil already has takes the former one's children first: the
                // subjects of that year only the former row holds would go with it.
                if (h.EstPere) {
                    const uint32_t identPere =
                        historiques->GetArticleExistant(double_)->Contenu().IdentHistoriquePere;
                    const uint32_t pere = historiques->NumeroDeIdent(identPere);
                    if (pere != 0 && historiques->GetArticleExistant(pere)->Contenu().EstPere)
                        for (uint32_t enfant : historiques->NumerosHistoriquesFils(n))
                            service->ModifierIdentPere(enfant, identPere);
                }
                service->Supprimer(n);
            } else
                service->ModifierNumeroEleve(n, EH_Eleve, AEleve);
        }
    }
    ComPtr<IServiceEleveHistorique> anciens;
    GetServiceEleveHistorique(liste, anciens);
    anciens->Supprimer(ancien);
}

void TServiceEleve::Creer(const String& ANom, const String& APrenom, const TDateTime& ADateNaissance,
                          uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TypeEleve e{};
        Eleves()->RemplirArticleDefaut(e);
        e.Nom = Trim(ANom);
        e.Prenom = Trim(APrenom);
        e.InfoNaissance.Date = ADateNaissance;
        AssurerAuthentifiantsInitiaux(e);
        ANumeroCree = Eleves()->CreerArticle(e);
        RestaurerHistorique(ANumeroCree, e.Nom, e.Prenom, ADateNaissance);
    });
}

void TServiceEleve::CreerDansClasse(const String& ANom, const String& APrenom, const TDateTime& ADateNaissance,
                                   uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
    VerifierReferenceOuZero(Base()->XiClasse(), ANumeroClasse);
    EnTransaction([&] {
        Creer(ANom, APrenom, ADateNaissance, ANumeroCree);
        ComPtr<IServiceGestionRessourcesDeleve> ressources;
        GetServiceGestionRessourcesDeleve(GetListeProxiesServices(), ressources);
        TIntervalDatetimeDynArray ajoutees;
        ressources->AffecterLEleveALaClasseEntreLesDates(ANumeroCree, ANumeroClasse, TDateTime(0), TDateTime(DateFinOuverte),
                                                         false, false, true, ajoutees);
    });
}

void TServiceEleve::CreerDelegue(const String& ANom, const String& APrenom, const TDateTime& ADateNaissance,
                                 uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
    VerifierReferenceObligatoire(Base()->XiClasse(), ANumeroClasse);
    EnTransaction([&] {
        CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, ANumeroCree);
        ModifierChamp(ANumeroCree, false, [](TypeEleve& e) { e.EstDelegue = true; });
    });
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                                  uint32_t& ANumeroCree) {
    // The pupil Creer would make, then given the model (its logins those made for it, a CAS login
    // refused, its coordinates new), written in one creation (and a rewrite when the model's names
    // carry blanks).
    EnTransaction([&] {
        TypeEleve e{};
        Eleves()->RemplirArticleDefaut(e);
        e.Nom = Trim(AEleve.Nom);
        e.Prenom = Trim(AEleve.Prenom);
        e.InfoNaissance.Date = AEleve.InfoNaissance.Date;
        if (AEleve.NumeroAuthentifiantCAS != e.NumeroAuthentifiantCAS) throw EArgumentInvalide(u"Modification illicite");
        AssurerAuthentifiantsInitiaux(e);
        AEleve.NumeroAuthentifiant = e.NumeroAuthentifiant;
        AEleve.NumeroAuthentifiantENT = e.NumeroAuthentifiantENT;
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(GetListeProxiesServices(), adresses);
        adresses->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
        // Coordinates created just now have no holder yet: only a default pupil's own would
        // need the change (dropped).
        if (e.NumeroCoordonnees != 0)
            adresses->FaireSurChangement(e.NumeroCoordonnees, AEleve.NumeroCoordonnees, true);
        // Created under its trimmed names, so that another pupil of that identity refuses the
        // creation; a model whose names carry blanks then keeps them, as its rewrite would.
        // A model copied from a pupil with a photo: the new pupil starts without one, that
        // file staying the other's.
        if (AEleve.NumeroFichierExternePhoto != 0) {
            TypeEleve cle{};
            cle.NumeroFichierExternePhoto = AEleve.NumeroFichierExternePhoto;
            if (!Eleves()->IndexPhoto->NumerosCorrespondants(cle, 1).empty()) AEleve.NumeroFichierExternePhoto = 0;
        }
        TypeEleve ligne = AEleve;
        ligne.Nom = e.Nom;
        ligne.Prenom = e.Prenom;
        const uint32_t numero = Eleves()->CreerArticle(ligne);
        AEleve.Ident = Eleves()->GetArticle(numero, 2)->Contenu().Ident;
        if (ligne.Nom != AEleve.Nom || ligne.Prenom != AEleve.Prenom) Eleves()->ModifierArticle(numero, AEleve);
        RestaurerHistorique(numero, e.Nom, e.Prenom, e.InfoNaissance.Date);
        RestaurerHistorique(numero, AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date);
        ANumeroCree = numero;
    });
}

void TServiceEleve::ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve, bool ATenterDeRestaurer,
                                      bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse,
                                      bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) {
    EnTransaction([&] {
        TypeEleve actuel;
        Eleves()->LireArticle(ANumeroEleve, actuel);
        if (AEleve.NumeroAuthentifiant != actuel.NumeroAuthentifiant ||
            AEleve.NumeroAuthentifiantENT != actuel.NumeroAuthentifiantENT ||
            AEleve.NumeroAuthentifiantCAS != actuel.NumeroAuthentifiantCAS)
            throw EArgumentInvalide(u"Modification illicite");
        IListeServicesInvocables* liste = GetListeProxiesServices();
        ComPtr<IServiceCoordonnees> adresses;
        GetServiceCoordonnees(liste, adresses);
        adresses->FaireSurChangement(actuel.NumeroCoordonnees, AEleve.NumeroCoordonnees, true);
        if (ATenterDeRestaurer) RestaurerHistorique(ANumeroEleve, AEleve.Nom, AEleve.Prenom, AEleve.InfoNaissance.Date);
        AEleve.Ident = actuel.Ident;
        // A photo the pupil holds is replaced or taken away only through the photo operations: a
        // model read before it was given or replaced would leave its file held by no pupil, and
        // that file's name would then refuse every new photo of the pupil. A pupil without one
        // may take the model's (a converted base's photos come so).
        if (actuel.NumeroFichierExternePhoto != 0) AEleve.NumeroFichierExternePhoto = actuel.NumeroFichierExternePhoto;
        const TDateTime entree = actuel.DateEntreeEtablissement, sortie = actuel.DateSortieEtablissement;
        // Managed dates keep the pupil's real marks, as when they are set alone.
        if (AGererEntreeEtablissement) AjusterDateEntree(ANumeroEleve, AEleve.DateEntreeEtablissement);
        if (AGererSortieEtablissement) AjusterDateSortie(ANumeroEleve, AEleve.DateSortieEtablissement);
        Eleves()->ModifierArticle(ANumeroEleve, AEleve);
        ComPtr<IServiceEleve> moi;
        if (AGererEntreeEtablissement && double(AEleve.DateEntreeEtablissement) != double(entree)) {
            GetServiceEleve(liste, moi);
            moi->TtSurEntreeEtablissement(ANumeroEleve, entree, AEleve.DateEntreeEtablissement,
                                          AReintegrerEleveDansPremiereClasse);
        }
        if (AGererSortieEtablissement && double(AEleve.DateSortieEtablissement) != double(sortie)) {
            GetServiceEleve(liste, moi);
            moi->TtSurSortieEtablissement(ANumeroEleve, sortie, AEleve.DateSortieEtablissement,
                                          AReintegrerEleveDansderniereClasse);
            if (double(AEleve.DateSortieEtablissement) == 0) moi->ModifierMotifDeSortie(ANumeroEleve, 0);
        }
    });
}

void TServiceEleve::EcrireCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees) {
    TypeEleve actuel;
    Eleves()->LireArticle(ANumeroEleve, actuel);
    ComPtr<IServiceCoordonnees> adresses;
    GetServiceCoordonnees(GetListeProxiesServices(), adresses);
    if (Base()->XiCoordonnees()->Existe(actuel.NumeroCoordonnees)) {
        adresses->ModifierSurModele(actuel.NumeroCoordonnees, ACoordonnees);
        AEleve.NumeroCoordonnees = actuel.NumeroCoordonnees;
    } else {
        adresses->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
    }
}

void TServiceEleve::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                                     TypeCoordonnees& ACoordonnees, bool ATenterDeRestaurer,
                                                     bool AGererSortieEtablissement,
                                                     bool AReintegrerEleveDansderniereClasse,
                                                     bool AGererEntreeEtablissement,
                                                     bool AReintegrerEleveDansPremiereClasse) {
    EnTransaction([&] {
        EcrireCoordonnees(ANumeroEleve, AEleve, ACoordonnees);
        ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement,
                          AReintegrerEleveDansderniereClasse, AGererEntreeEtablissement,
                          AReintegrerEleveDansPremiereClasse);
    });
}

// The main and workspace logins are rewritten from their models. The workspace step deletes a
// CAS login (the login service then clears the pupil's reference to it): a pupil that had one gets
// it back afterwards, made from its model as a change of the CAS login alone makes it.
void TServiceEleve::ModifierSurModeleAvecCoordonneesEtAuthentifiants(
    uint32_t ANumeroEleve, TypeEleve& AEleve, TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
    TypeAuthentifiant& AAuthentifiantCAS, TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDateAuthentifiant,
    bool ATenterDeRestaurer, bool AGererSortieEtablissement, bool AReintegrerEleveDansderniereClasse,
    bool AGererEntreeEtablissement, bool AReintegrerEleveDansPremiereClasse) {
    EnTransaction([&] {
        EcrireCoordonnees(ANumeroEleve, AEleve, ACoordonnees);
        TypeEleve actuel;
        Eleves()->LireArticle(ANumeroEleve, actuel);
        const bool avecCAS = AuthentifiantExiste(actuel.NumeroAuthentifiantCAS);
        ComPtr<IServiceAuthentifiant> logins;
        GetServiceAuthentifiant(GetListeProxiesServices(), logins);
        if (!AuthentifiantExiste(actuel.NumeroAuthentifiant)) LeverModificationImpossible(Base()->XiAuthentifiant());
        logins->Modifier(actuel.NumeroAuthentifiant, AAuthentifiant, AActualiserDateAuthentifiant);
        AEleve.NumeroAuthentifiant = actuel.NumeroAuthentifiant;
        if (!AuthentifiantExiste(actuel.NumeroAuthentifiantENT)) LeverModificationImpossible(Base()->XiAuthentifiant());
        if (avecCAS) logins->Supprimer(actuel.NumeroAuthentifiantCAS);
        logins->Modifier(actuel.NumeroAuthentifiantENT, AAuthentifiantENT, AActualiserDateAuthentifiant);
        AEleve.NumeroAuthentifiantENT = actuel.NumeroAuthentifiantENT;
        Eleves()->LireArticle(ANumeroEleve, actuel);
        if (avecCAS) {
            TypeAuthentifiant cas = AAuthentifiantCAS;
            if (AActualiserDateAuthentifiant) cas.DateModifMDP = Now();
            logins->Creer(cas, actuel.NumeroAuthentifiantCAS);
            Eleves()->ModifierArticle(ANumeroEleve, actuel);
        }
        AEleve.NumeroAuthentifiantCAS = actuel.NumeroAuthentifiantCAS;
        ModifierSurModele(ANumeroEleve, AEleve, ATenterDeRestaurer, AGererSortieEtablissement,
                          AReintegrerEleveDansderniereClasse, AGererEntreeEtablissement,
                          AReintegrerEleveDansPremiereClasse);
    });
}

void TServiceEleve::ModifierIdentite(uint32_t ANumeroEleve, const std::function<void(TypeEleve&)>& AChangement) {
    EnTransaction([&] {
        ModifierChamp(ANumeroEleve, false, [&](TypeEleve& e) {
            AChangement(e);
            RestaurerHistorique(ANumeroEleve, e.Nom, e.Prenom, e.InfoNaissance.Date);
        });
    });
}

void TServiceEleve::ModifierNom(uint32_t ANumeroEleve, const String& ANom) {
    ModifierIdentite(ANumeroEleve, [&](TypeEleve& e) { e.Nom = Trim(ANom); });
}

void TServiceEleve::ModifierPrenom(uint32_t ANumeroEleve, const String& APrenom) {
    ModifierIdentite(ANumeroEleve, [&](TypeEleve& e) { e.Prenom = Trim(APrenom); });
}

void TServiceEleve::ModifierDateNaissance(uint32_t ANumeroEleve, const TDateTime& ADateNaissance) {
    ModifierIdentite(ANumeroEleve, [&](TypeEleve& e) { e.InfoNaissance.Date = ADateNaissance; });
}

void TServiceEleve::ReintegrerLesAnciensEleves(std::span<const uint32_t> ATableauElevesHistoriques,
                                               TypeOptionOperationTableau AOption) {
    TXiEleveHistorique* anciens = Base()->XiEleveHistorique();
    ExecuterTableau(anciens, false, ATableauElevesHistoriques, AOption, CT_ToutesExceptions, [&](uint32_t n) {
        TypeEleveHistorique h;
        if (!anciens->TryLireArticle(n, h)) return;
        uint32_t cree = 0;
        Creer(h.Nom, h.Prenom, h.DateDeNaissance, cree);
    });
}

