#include "storedtables/tables/NetTableBrv_LecturesTlxAnciennes.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/NetBase.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableCP_Entete.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

TLX_CLASS_IMPL(TXiEtablissementTlxAvant1600)
TLX_CLASS_IMPL(TXiEtablissementVSTlxAvant1600)
TLX_CLASS_IMPL(TConvertisseurEtablissementTLXAvantBrivel)
TLX_CLASS_IMPL(TNetEtablissementTLXAvantBrivel)
TLX_CLASS_IMPL(TXiInfosProfesseurTlxAvant1600)
TLX_CLASS_IMPL(TXiResponsablesEleveTlxAvantBrivel)
TLX_CLASS_IMPL(TNetEtablissementVSTLXAvant1600)
TLX_CLASS_IMPL(TNetInfosProfesseurTLXAvant1600)
TLX_CLASS_IMPL(TNetResponsablesEleveTLXAvant1600)
TLX_CLASS_IMPL(TNetResponsablesEleveTLXAvantBrivel)

namespace {

// The reader registered under that name for the base, with its temporary table; nil for other
// bases.
template <class X>
TNetXi* InstancierLecture(TNetBase* ANetBase, bool ALue, TClasseNetXi AClasseNet, const char16_t* ANom) {
    if (!ALue) return nullptr;
    AjouterTableTemporaire<X>(ANetBase);
    return InstancierNetXi(ANetBase, AClasseNet, ClassOf<X>(), ANom, {});
}

// The record converted is dropped; the errors of its references stay reported.
void AbandonnerSansErreur(ComPtr<IResultat>& AErreur) {
    if (!AErreur) AbandonnerLectureArticle(AErreur);
}

bool UnTexteRempliAncien(std::initializer_list<const String*> ATextes) {
    for (const String* texte : ATextes)
        if (!texte->empty()) return true;
    return false;
}

// The guardians of one pupil: its separate-meetings flag through the pupils' service, then a link
// per guardian given, as the link service makes it from the default link (what the older layout
// has replaces its flags). A refused flag or link leaves the rest of the record to be read.
template <class S>
void ResponsablesEleveVersBase(TNetXi* ANet, const S& AStocke, const bool (&AInfosEleve)[2],
                               ComPtr<IResultat>& AErreur) {
    auto* eleves = TableDeBase<TXiEleve>(ANet);
    auto* responsables = TableDeBase<TXiResponsable>(ANet);
    auto* liens = TableDeBase<TXiLienParente>(ANet);
    auto* relations = TableDeBase<TXiRelationEleveResponsable>(ANet);
    const uint32_t eleve = LireReference(ANet, eleves, AStocke.IdentEleve, true, AErreur);
    const uint32_t responsable[2] = {LireReference(ANet, responsables, AStocke.IdentResponsable1, false, AErreur),
                                     LireReference(ANet, responsables, AStocke.IdentResponsable2, false, AErreur)};
    const uint32_t lien[2] = {LireReference(ANet, liens, AStocke.IdentLienParente1, false, AErreur),
                              LireReference(ANet, liens, AStocke.IdentLienParente2, false, AErreur)};
    const bool convoque[2] = {AStocke.Responsable1Convoque, AStocke.Responsable2Convoque};
    IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
    if (eleve != 0) try {
            if (!services || !services->ModifierRencontresSepareesEleve(ANet->BaseXi(), eleve,
                                                                        AStocke.RencontresSeparees)) {
                TypeEleve article;
                if (eleves->TryLireArticle(eleve, article)) {
                    article.RencontresSepareesDesResponsables = AStocke.RencontresSeparees;
                    eleves->ModifierArticle(eleve, article);
                }
            }
        } catch (const Exception&) {
        }
    for (int r = 0; r < 2; ++r) {
        if (eleve == 0 || responsable[r] == 0 || !relations) continue;
        try {
            TypeRelationEleveResponsable relation;
            relations->RemplirArticleDefaut(relation);
            relation.NumeroEleve = eleve;
            relation.NumeroResponsable = responsable[r];
            relation.NumeroLienParente = lien[r];
            relation.DestinataireInfosEleve = AInfosEleve[r];
            relation.DestinataireInfosRencontre = convoque[r];
            relation.ResponsableLegal = uint32_t(r + 1);
            uint32_t cree = 0;
            if (!services || !services->CreerRelationEleveResponsable(ANet->BaseXi(), relation, cree))
                relations->CreerArticle(relation);
        } catch (const Exception&) {
        }
    }
    AbandonnerSansErreur(AErreur);
}

// An establishment's address as the establishments' service writes it: into its coordinates row,
// made when it has none.
void EcrireCoordonneesEtablissement(TXiEtablissement& AEtablissements, TXiCoordonnees& ACoordonnees,
                                    uint32_t AEtablissement, const TypeCoordonneesEtablissement& A) {
    TypeEtablissement etablissement;
    AEtablissements.LireArticle(AEtablissement, etablissement);
    TypeCoordonnees c{};
    const bool existe = etablissement.NumeroCoordonnees != 0 &&
                        ACoordonnees.TryLireArticle(etablissement.NumeroCoordonnees, c);
    if (!existe) ACoordonnees.RemplirArticleDefaut(c);
    c.Adresse1 = A.Adresse1;
    c.Adresse2 = A.Adresse2;
    c.Adresse3 = A.Adresse3;
    c.Adresse4 = A.Adresse4;
    c.CodePostal = A.CodePostal;
    c.NumeroVille = A.NumeroVille;
    c.NumeroDepartement = A.NumeroDepartement;
    c.NumeroPays = A.NumeroPays;
    c.TelephoneFixe = A.TelSecretariat;
    c.TelephonePortable.Numero = A.TelScolarite;
    c.AutreTelephone = A.Fax;
    c.SiteInternet = A.SiteInternet;
    c.Email = A.EMail;
    if (existe) {
        ACoordonnees.ModifierArticle(etablissement.NumeroCoordonnees, c);
        return;
    }
    etablissement.NumeroCoordonnees = ACoordonnees.CreerArticle(c);
    AEtablissements.ModifierArticle(AEtablissement, etablissement);
}

// The address through the establishments' service when the base serves it.
void EcrireCoordonneesEtablissementConverties(TBaseXiBrv& ABase, uint32_t AEtablissement,
                                              const TypeCoordonneesEtablissement& A) {
    if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        services && services->ModifierCoordonneesEtablissement(&ABase, AEtablissement, A))
        return;
    EcrireCoordonneesEtablissement(*ABase.XiEtablissement(), *ABase.XiCoordonnees(), AEtablissement, A);
}

} // namespace

// Establishments of the base ------------------------------------------------------------------------

void TConvertisseurEtablissementTLXAvantBrivel::AjouterLocalisation(uint32_t ANumeroEtablissementBase,
                                                                   const TypeLocalisationEtablissement& A) {
    if (!FLocalisations.emplace(ANumeroEtablissementBase, A).second)
        throw EListError(u"Localisation d'établissement en double");
}

void TConvertisseurEtablissementTLXAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* base = BaseXiBrvDe(FBaseXi);
    if (!base || !base->XiEtablissementBase() || !base->XiEtablissement() || !base->XiCoordonnees()) return;
    TConvertisseurVilleDepartement villes(FBaseXi);
    TRequetesEtablissement* requetes = base->RequetesEtablissement();
    for (const auto& entree : FLocalisations) {
        const uint32_t etablissementBase = entree.first;
        const auto& localisation = entree.second;
        // The department text is not looked up: the label alone names the town.
        uint32_t ville = 0, departement = 0;
        villes.ConvertirDepuisLibelles(String(), localisation.LibelleVille, ville, departement);
        if (ville == 0 && departement == 0) continue;
        ExecuterDansTransactionPropre(FBaseXi, [&] {
            TypeEtablissementBase eb;
            const uint32_t etablissement =
                base->XiEtablissementBase()->TryLireArticle(etablissementBase, eb) &&
                        base->XiEtablissement()->Existe(eb.NumeroEtablissement)
                    ? eb.NumeroEtablissement
                    : 0;
            TypeCoordonneesEtablissement c{};
            if (requetes)
                requetes->CoordonneesEtablissement(etablissement, c);
            c.NumeroVille = ville;
            c.NumeroDepartement = departement;
            if (etablissement != 0) EcrireCoordonneesEtablissementConverties(*base, etablissement, c);
        });
    }
}

void TNetEtablissementTLXAvantBrivel::StockeVersArticle(const TypeNetEtablissementTLXAvantBrivel& AStocke,
                                                        TypeArticleConvertiTlxAvantBrivel&, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    auto* base = BaseXiBrvDe(BaseXi());
    auto* etablissements = TableDeBase<TXiEtablissement>(Net());
    auto* etablissementsBase = TableDeBase<TXiEtablissementBase>(Net());
    auto* coordonnees = TableDeBase<TXiCoordonnees>(Net());
    if (!base || !etablissements || !etablissementsBase || !coordonnees) return AbandonnerLectureArticle(AErreur);
    try {
        TypeEtablissement e;
        etablissements->RemplirArticleDefaut(e);
        e.Nom = TexteStocke(AStocke.Nom);
        e.NumeroRNE = TexteStocke(AStocke.NumeroRNE);
        e.Statut = AStocke.Statut <= SE_Prive ? TypeStatutEtablissement(AStocke.Statut) : SE_Public;
        e.NumeroGenreEtablissement = LireReference(Net(), TableDeBase<TXiGenreEtablissement>(Net()),
                                                   AStocke.IdentGenreEtablissement, false, AErreur);
        e.Academie = TexteStocke(AStocke.Academie);
        uint32_t etablissement = 0;
        if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            !services || !services->CreerEtablissement(base, e, etablissement))
            etablissement = etablissements->CreerArticle(e);

        TypeCoordonneesEtablissement c{};
        if (TRequetesEtablissement* requetes = base->RequetesEtablissement())
            requetes->CoordonneesEtablissementVides(c);
        c.Adresse1 = TexteStocke(AStocke.Adresse);
        c.CodePostal = TexteStocke(AStocke.CP);
        c.TelSecretariat = TexteStocke(AStocke.TelSecretariat);
        c.TelScolarite = TexteStocke(AStocke.TelScolarite);
        c.Fax = TexteStocke(AStocke.Fax);
        EcrireCoordonneesEtablissementConverties(*base, etablissement, c);

        // Its default letter header is the principal one, made when the base has none yet.
        if (auto* entetes = TableDeBase<TXiEnteteCP>(Net()); entetes && entetes->NumeroEntetePrincipal() == 0)
            entetes->TrouverOuCreerEntetePrincipal(false);
        TypeEtablissementBase eb;
        etablissementsBase->RemplirArticleDefaut(eb);
        // Only the low byte held the rank; a value beyond the two ranks is no principal one.
        const uint8_t rang = uint8_t(AStocke.RangEtablissement & 0xFF);
        eb.Rang = rang == Et_Principal ? Et_Principal : Et_Secondaire;
        eb.NumeroEtablissement = etablissement;
        eb.Sensible = AStocke.Sensible;
        eb.DateFichiersSconet = AStocke.DateFichiersGEP;
        eb.NumeroRNESconet = TexteStocke(AStocke.NumeroRNESTS);
        eb.AnneeScolaireSconet = AStocke.AnneeScolaireSTS;
        eb.OrigineConstruction =
            AStocke.OrigineConstruction <= OC_AUTRE ? TypeOrigineConstruction(AStocke.OrigineConstruction) : OC_AUTRE;
        eb.CheminExportationVarenta = TexteStocke(AStocke.CheminExportationVarenta);
        const uint32_t numero = etablissementsBase->CreerArticle(eb);

        if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
            if (auto* convertisseur = dynamic_cast<TConvertisseurEtablissementTLXAvantBrivel*>(
                    dictionnaire->Get(STranslationEtablissementTlxAvantBrivel))) {
                convertisseur->AjouterTranslation(AStocke.Ident, etablissementsBase->IdentDeNumero(numero));
                convertisseur->AjouterLocalisation(numero, {TexteStocke(AStocke.Ville), TexteStocke(AStocke.Departement)});
            }
    } catch (const Exception& e) {
        ErreurDeserialisationNet(Net(), AErreur, e.Message());
        return;
    }
    AbandonnerSansErreur(AErreur);
}

TNetXi* TInstanciateurEtablissementTLXAvantBrivel::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierLecture<TXiEtablissementTlxAvant1600>(
        ANetBase, TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_TLX, {16}),
        &TNetEtablissementTLXAvantBrivel::ClassInfo, u"ETABLISSEMENTTLXAVANTBRIVEL");
    if (net)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            if (!dictionnaire->ContainsKey(STranslationEtablissementTlxAvantBrivel))
                dictionnaire->AjouterConvertisseur(STranslationEtablissementTlxAvantBrivel,
                                                   new TConvertisseurEtablissementTLXAvantBrivel(ANetBase->BaseXi()));
    return net;
}

// School-life establishments -----------------------------------------------------------------------

void TNetEtablissementVSTLXAvant1600::StockeVersArticle(const TypeNetEtablissementVSTLXAvant1600& AStocke,
                                                        TypeArticleConvertiTlxAvantBrivel&, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    try {
        if (auto* etablissements = TableDeBase<TXiEtablissement>(Net())) {
            uint32_t numero = 0;
            if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
                !services || !services->CreerEtablissementNomme(BaseXi(), TexteStocke(AStocke.Nom), String(),
                                                                TypeUtilisationsEtablissement{UE_VSprof}, numero)) {
                // As the establishments' service makes one: a name, no number, its use.
                TypeEtablissement etablissement;
                etablissements->RemplirArticleDefaut(etablissement);
                etablissement.Nom = TexteStocke(AStocke.Nom);
                etablissement.NumeroRNE.clear();
                etablissement.Utilisation = TypeUtilisationsEtablissement{UE_VSprof};
                numero = etablissements->CreerArticle(etablissement);
            }
            if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
                dictionnaire->AjouterTranslation(STranslationEtablissementVSAvantBrivel, AStocke.Ident,
                                                 etablissements->IdentDeNumero(numero));
        }
    } catch (const Exception&) {
    }
    AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurEtablissementVSTLXAvantBrivel::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierLecture<TXiEtablissementVSTlxAvant1600>(
        ANetBase, TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_TLX, {16}),
        &TNetEtablissementVSTLXAvant1600::ClassInfo, u"ETABLISSEMENTVSTLXAVANTBRIVEL");
    if (net)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            if (!dictionnaire->ContainsKey(STranslationEtablissementVSAvantBrivel))
                dictionnaire->AjouterTranslateurCardinal(STranslationEtablissementVSAvantBrivel);
    return net;
}

// Teachers' details ---------------------------------------------------------------------------------

void TNetInfosProfesseurTLXAvant1600::StockeVersArticle(const TypeNetInfosProfesseurTLXAvant1600& AStocke,
                                                        TypeArticleConvertiTlxAvantBrivel&, uint8_t,
                                                        ComPtr<IResultat>& AErreur) {
    auto* professeurs = TableDeBase<TXiProfesseur>(Net());
    auto* base = BaseXiBrvDe(BaseXi());
    try {
        const uint32_t professeur = LireReference(Net(), professeurs, AStocke.IdentProfesseur, true, AErreur);
        const uint32_t grade = LireReference(Net(), TableDeBase<TXiGrade>(Net()), AStocke.IdentGrade, false, AErreur);
        const uint32_t affectation = LireReference(Net(), TableDeBase<TXiModaliteAffectation>(Net()),
                                                   AStocke.IdentModaliteAffectation, false, AErreur);
        const uint32_t service = LireReference(Net(), TableDeBase<TXiModaliteService>(Net()),
                                               AStocke.IdentModaliteService, false, AErreur);
        const uint32_t fonction =
            LireReference(Net(), TableDeBase<TXiFonctionProf>(Net()), AStocke.IdentFonctionProf, false, AErreur);
        const uint32_t nature =
            LireReference(Net(), TableDeBase<TXiNatureSupport>(Net()), AStocke.IdentNatureSupport, false, AErreur);
        const uint32_t ville = LireReference(Net(), TableDeBase<TXiVille>(Net()), AStocke.IdentVille, false, AErreur);
        const uint32_t pays = LireReference(Net(), TableDeBase<TXiPays>(Net()), AStocke.IdentPays, false, AErreur);
        auto* disciplines = TableDeBase<TXiDiscipline>(Net());
        uint32_t discipline = LireReference(Net(), disciplines, AStocke.IdentDisciplineRecrut, true, AErreur);
        if (discipline != 0 && discipline == disciplines->ChercherDisciplineSansNom()) discipline = 0;

        TypeProfesseur article;
        if (professeur == 0 || !professeurs->EstProfesseurNonReserve(professeur) ||
            !professeurs->TryLireArticle(professeur, article)) {
            AbandonnerSansErreur(AErreur);
            return;
        }
        article.NomJeuneFille = TexteStocke(AStocke.NomJeuneFille);
        article.EchelonGrade = AStocke.EchelonGrade;
        article.Support = AStocke.Support <= Gele ? TypeSupport(AStocke.Support) : Principal;
        article.DateGrade = AStocke.DateGrade;
        article.DateAffectation = AStocke.DateAffectation;
        article.DateInspection = AStocke.DateInspection;
        article.NumeroGrade = grade;
        article.NumeroModaliteAffectation = affectation;
        article.NumeroModaliteService = service;
        article.NumeroFonctionProf = fonction;
        article.NumeroNatureSupport = nature;
        article.NumeroDisciplineRecrut = discipline;

        // The address, when the record has one, replaces the teacher's.
        auto* coordonnees = TableDeBase<TXiCoordonnees>(Net());
        const String tel1 = TexteStocke(AStocke.NumeroTel1), tel2 = TexteStocke(AStocke.NumeroTel2);
        TypeCoordonnees c{};
        if (coordonnees && !(article.NumeroCoordonnees != 0 && coordonnees->TryLireArticle(article.NumeroCoordonnees, c)))
            coordonnees->RemplirArticleDefaut(c);
        const String adresses[] = {TexteStocke(AStocke.Adresse1), TexteStocke(AStocke.Adresse2),
                                   TexteStocke(AStocke.Adresse3), TexteStocke(AStocke.Adresse4),
                                   TexteStocke(AStocke.CodePostal)};
        const bool avecAdresse = UnTexteRempliAncien({&adresses[0], &adresses[1], &adresses[2], &adresses[3],
                                                      &adresses[4], &tel1, &tel2}) ||
                                 ville != 0 || pays != 0;
        if (avecAdresse && coordonnees) {
            c.Adresse1 = adresses[0];
            c.Adresse2 = adresses[1];
            c.Adresse3 = adresses[2];
            c.Adresse4 = adresses[3];
            c.CodePostal = adresses[4];
            c.TelephoneFixe = tel1;
            c.TelephonePortable.Numero = tel2;
            c.NumeroVille = ville;
            c.NumeroPays = pays;
        }

        // The own login kept unless another person holds it; the password kept as it was.
        auto* logins = TableDeBase<TXiAuthentifiant>(Net());
        TypeAuthentifiant login;
        const bool avecLogin = logins && article.NumeroAuthentifiant != 0 &&
                               logins->TryLireArticle(article.NumeroAuthentifiant, login);
        if (avecLogin) {
            TRequetesAuthentifiant* requetes = base ? base->RequetesAuthentifiantProfesseur() : nullptr;
            TypeLoginChiffre ancien(AStocke.Login);
            if (!requetes || requetes->LoginDisponible(GAut_Brivel, ancien, professeur))
                login.Login = ancien;
            else
                requetes->CalculerLoginChiffre(article.Nom, article.Prenom, GAut_Brivel, professeur, login.Login);
            login.MotDePasse = TypeMotDePasseChiffre(AStocke.MotDePasseInternet);
            login.MD5MotDePasse = {};
            login.MasquerMDP = AStocke.MasquerMDPInternet;
        }

        if (IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            avecLogin && services &&
            services->ModifierProfesseurAvecAuthentifiant(BaseXi(), professeur, article,
                                                          avecAdresse && coordonnees ? &c : nullptr, login)) {
            AbandonnerSansErreur(AErreur);
            return;
        }
        // As the teachers' service writes them together.
        if (avecAdresse && coordonnees) {
            if (article.NumeroCoordonnees != 0 && coordonnees->Existe(article.NumeroCoordonnees))
                coordonnees->ModifierArticle(article.NumeroCoordonnees, c);
            else
                article.NumeroCoordonnees = coordonnees->CreerArticle(c);
        }
        if (avecLogin) logins->ModifierArticle(article.NumeroAuthentifiant, login);
        professeurs->ModifierArticle(professeur, article);
    } catch (const Exception&) {
    }
    AbandonnerSansErreur(AErreur);
}

TNetXi* TInstanciateurInfosProfesseurTLXAvantBrivel::Instancier(TNetBase* ANetBase) {
    return InstancierLecture<TXiInfosProfesseurTlxAvant1600>(
        ANetBase, TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_TLX, {16}),
        &TNetInfosProfesseurTLXAvant1600::ClassInfo, u"INFOSPROFESSEUR");
}

// Guardians of pupils -------------------------------------------------------------------------------

void TNetResponsablesEleveTLXAvant1600::StockeVersArticle(const TypeNetResponsablesEleveTLXAvant1600& AStocke,
                                                          TypeArticleConvertiTlxAvantBrivel&, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    TypeRelationEleveResponsable defaut{};
    if (auto* relations = TableDeBase<TXiRelationEleveResponsable>(Net())) relations->RemplirArticleDefaut(defaut);
    const bool infosEleve[2] = {defaut.DestinataireInfosEleve, defaut.DestinataireInfosEleve};
    ResponsablesEleveVersBase(Net(), AStocke, infosEleve, AErreur);
}

void TNetResponsablesEleveTLXAvantBrivel::StockeVersArticle(const TypeNetResponsablesEleveTLXAvantBrivel& AStocke,
                                                            TypeArticleConvertiTlxAvantBrivel&, uint8_t,
                                                            ComPtr<IResultat>& AErreur) {
    const bool infosEleve[2] = {AStocke.DestinataireInfosEleve1, AStocke.DestinataireInfosEleve2};
    ResponsablesEleveVersBase(Net(), AStocke, infosEleve, AErreur);
}

TNetXi* TInstanciateurResponsablesEleveAvantBrivel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    if (base.ProduitAvant(PVQ_TLX, {16}))
        return InstancierLecture<TXiResponsablesEleveTlxAvantBrivel>(
            ANetBase, true, &TNetResponsablesEleveTLXAvant1600::ClassInfo, u"RESPONSABLESELEVE");
    return InstancierLecture<TXiResponsablesEleveTlxAvantBrivel>(ANetBase, base.ProduitAvant(PVQ_TLX, {20}),
                                                                  &TNetResponsablesEleveTLXAvantBrivel::ClassInfo,
                                                                  u"RESPONSABLESELEVE");
}
