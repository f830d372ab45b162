#include "ui/administration/ChangementAnneeScolaire.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/DateTime.h"
#include "declarations/NotifieurCSCache.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "host/Patience.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/files/NomsFichiers.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "ui/administration/FicStand.h"
#include "ui/administration/PersonnalisationCalendrierBrv.h"
#include "ui/administration/VerrouillageAdmin.h"
#include "ui/controls/GardeClic.h"
#include "ui/controls/ChainesQt.h"
#include "ui/controls/FabriqueControles.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinMonthCalendar.h"
#include "ui/formes/VqFormArrondie.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

double Jour(TDateTime ADate) {
    return std::floor(ADate.Valeur);
}

QLabel* Titre(const QString& ATexte, QWidget* AParent) {
    QLabel* l = fabrique::LibelleGras(ATexte, AParent);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

} // namespace

void changement_annee::AjusterDates(TDateTime& ADebut, TDateTime& AFin, bool ADebutChange,
                                    const std::function<TDateTime(TDateTime)>& ADebutDeSemaine,
                                    const std::function<TDateTime(TDateTime)>& AFinDeSemaine) {
    double d1 = Jour(ADebut), d2 = Jour(AFin);
    if (ADebutChange) {
        d1 = Jour(ADebutDeSemaine(d1));
        if (d2 < d1 || d2 >= d1 + 364) d2 = d1 + 363;
        else if (d2 < d1 + 21) d2 = d1 + 21;
    } else {
        d2 = Jour(AFinDeSemaine(d2));
        if (d1 > d2 || d1 <= d2 - 364) d1 = d2 - 363;
        else if (d1 > d2 - 21) d1 = d2 - 21;
    }
    ADebut = d1;
    AFin = d2;
}

TContenuChangementAnnee LireContenuChangementAnnee(TBaseXiBrv* ABase, uint32_t APeriodeCourante) {
    TContenuChangementAnnee c;
    if (!ABase) return c;
    if (TXiCours* cours = ABase->XiCours()) {
        c.CoursNormaux = !cours->NumerosCoursDuStatut(EnseignementNormal).empty();
        c.Conseils = !cours->NumerosCoursDuStatut(ConseilDeClasse).empty();
    }
    c.NombreProfesseurs = TXi::NombreArticles(ABase->XiProfesseur());
    c.NombreClasses = TXi::NombreArticles(ABase->XiClasse());
    c.NombreSalles = TXi::NombreArticles(ABase->XiSalle());
    c.GestionParEleves = ABase->ParametresConfiguration() && ABase->ParametresConfiguration()->Valeurs().GestionParEleves;
    c.ContraintesMatieres = TXi::NombreArticles(ABase->XiContrainteMatiereClasse()) > 0;
    // The server's console is the super user, who holds the right over the letters.
    c.CourriersEnvoyes = TXi::NombreArticles(ABase->XiLettreEnvoyee()) > 0;
    TXiCalendrier* calendriers = ABase->XiCalendrier();
    TXiPeriodeCalendrier* periodes = ABase->XiPeriodeCalendrier();
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations = ABase->XiRelationAlternancePeriodeCalendrierCalendrier();
    if (!calendriers || !periodes || !relations) return c;
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        const uint32_t calendrier = calendriers->CalendrierDeRang(rang);
        if (calendrier == 0) break;
        TPeriodesChangementAnnee p;
        // In the table's own order (by weeks, then name), not the order they were made in.
        std::vector<uint32_t> numeros;
        for (uint32_t n : relations->NumerosPeriodesDuCalendrier(calendrier, mpcSansAnneeComplete)) numeros.push_back(n);
        std::sort(numeros.begin(), numeros.end(), [periodes](uint32_t A, uint32_t B) {
            return periodes->IndexDomaineLibelle->RangDeNumero(A) < periodes->IndexDomaineLibelle->RangDeNumero(B);
        });
        for (uint32_t n : numeros) {
            TypePeriodeCalendrier periode;
            periodes->LireArticle(n, periode);
            if (n == APeriodeCourante) p.Courante = p.Libelles.size();
            p.Libelles.push_back(periode.Libelle);
            p.Domaines.push_back(periode.DomainePeriode);
        }
        if (p.Libelles.empty() && periodes->NumeroPeriodeAnneeComplete() != 0) {
            TypePeriodeCalendrier annee;
            periodes->LireArticle(periodes->NumeroPeriodeAnneeComplete(), annee);
            p.Libelles.push_back(annee.Libelle);
        }
        c.Calendriers.push_back(std::move(p));
    }
    return c;
}

TFicheChangementAnneeScolaire::TFicheChangementAnneeScolaire(IServiceGestionChangementAnneeScolaire* AService,
                                                             const TypeChangementAnneeScolaire& AParametres,
                                                             const String& ANomBase, TDateTime AAncienDebut,
                                                             TDateTime AAncienneFin, QWidget* AOwner)
    : FService(AService), FParametres(AParametres), FFiche(new TVqSkinFormArrondie(AOwner)) {
    // Monday to Sunday: the day of the week of a date, 1 for Sunday.
    DebutDeSemaine = [](TDateTime ADate) { return TDateTime(Jour(ADate) - (DayOfWeek(ADate) + 5) % 7); };
    FinDeSemaine = [](TDateTime ADate) { return TDateTime(Jour(ADate) + (8 - DayOfWeek(ADate)) % 7); };
    Informer = [](const QString& AMessage) {
        MessageSimple(true, STexte(AMessage), String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK},
                      nullptr, true, true);
    };
    // Sized to its sections (AjusterTaille): a window manager's resize must not cut them.
    FFiche->SetTailleMinimale(TVqCustomFormArrondie::TTailleMinimale::Taille);
    Construire(ANomBase, AAncienDebut, AAncienneFin);
    MontrerParametres();
}

TFicheChangementAnneeScolaire::~TFicheChangementAnneeScolaire() {
    delete FFiche;
}

TVqSkinRadioButton* TFicheChangementAnneeScolaire::Radio(const char* ANom) const {
    // The skinned buttons declare no meta-object of their own: findChild would take any button
    // of that name for a radio button.
    return dynamic_cast<TVqSkinRadioButton*>(FFiche->findChild<QWidget*>(QString::fromLatin1(ANom)));
}

QAbstractButton* TFicheChangementAnneeScolaire::Bouton(const char* ANom) const {
    return FFiche->findChild<QAbstractButton*>(QString::fromLatin1(ANom));
}

TVqSkinCheckBox* TFicheChangementAnneeScolaire::Case(const char* ANom) const {
    return dynamic_cast<TVqSkinCheckBox*>(FFiche->findChild<QWidget*>(QString::fromLatin1(ANom)));
}

void TFicheChangementAnneeScolaire::Construire(const String& ANomBase, TDateTime AAncienDebut, TDateTime AAncienneFin) {
    FFiche->setObjectName(QStringLiteral("FicheChangementAnneeScolaire"));
    FFiche->SetCaption(QStringLiteral("Construire une base à partir de celle de l'année précédente"));
    QWidget* client = FFiche->Client();
    auto* colonne = new QVBoxLayout(client);
    int annee1 = 0, annee2 = 0, m = 0, j = 0;
    DecodeDate(AAncienDebut, annee1, m, j);
    DecodeDate(AAncienneFin, annee2, m, j);
    // In one pass: a file name holding "%2" or "%3" is shown as it is.
    auto* creation = new QLabel(QStringLiteral("Une nouvelle base va être construite à partir de la base :\n%1 "
                                               "(année scolaire %2/%3)")
                                    .arg(QTexte(ANomBase), QString::number(annee1), QString::number(annee2)),
                                client);
    creation->setObjectName(QStringLiteral("LabelCreationBaseChgtAnnee"));
    colonne->addWidget(creation);
    for (const QString& t :
         {QStringLiteral("Les modifications d'emploi du temps, les absences de professeurs, les rencontres parents / "
                         "professeurs, l'affectation dans les classes, parties et options des élèves seront supprimées."),
          QStringLiteral("Précisez, pour les données ci-dessous, ce que vous souhaitez que Tlx fasse.")}) {
        auto* l = new QLabel(t, client);
        l->setWordWrap(true);
        colonne->addWidget(l);
    }

    auto* dates = new QGroupBox(QStringLiteral("Nouvelle année"), client);
    dates->setObjectName(QStringLiteral("GBDates"));
    auto* ld = new QHBoxLayout(dates);
    ld->addWidget(new QLabel(QStringLiteral("Date de début"), dates));
    FDateDebut = new TVqbsSkinDateEdit(dates);
    FDateDebut->setObjectName(QStringLiteral("DateDebutPicker"));
    ld->addWidget(FDateDebut);
    ld->addSpacing(20);
    ld->addWidget(new QLabel(QStringLiteral("Date de fin"), dates));
    FDateFin = new TVqbsSkinDateEdit(dates);
    FDateFin->setObjectName(QStringLiteral("DateFinPicker"));
    ld->addWidget(FDateFin);
    ld->addStretch();
    colonne->addWidget(dates);

    auto* donnees = new QGroupBox(QStringLiteral("Paramétrer la récupération des données"), client);
    donnees->setObjectName(QStringLiteral("GBDonneesConservees"));
    auto* g = new QGridLayout(donnees);
    g->setHorizontalSpacing(12);
    int ligne = 0;
    // Each radio of a row in a group of its own number, the rows apart.
    int groupe = 0;
    QString section;
    const auto radios = [&](const QString& ATitre, std::initializer_list<std::pair<const char*, QString>> ABoutons) {
        QLabel* titre = Titre(ATitre, donnees);
        if (section == QStringLiteral("Periodes")) FTitrePeriodes = titre;
        FSections[section.toStdString()].push_back(titre);
        g->addWidget(titre, ligne, 0);
        ++groupe;
        int c = 1;
        for (const auto& [nom, texte] : ABoutons) {
            auto* r = new TVqSkinRadioButton(donnees);
            r->setObjectName(QString::fromLatin1(nom));
            r->SetCaption(texte);
            r->SetGroupeIndex(groupe);
            r->setMinimumHeight(20);
            r->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            r->setMinimumWidth(r->fontMetrics().horizontalAdvance(texte) + 28);
            r->OnClick = [this] {
                if (!FMiseAJour) {
                    MettreAJourDisponibilite();
                    LireControles();
                }
            };
            FSections[section.toStdString()].push_back(r);
            g->addWidget(r, ligne, c++);
        }
        ++ligne;
    };
    const auto cases = [&](std::initializer_list<std::pair<const char*, QString>> ACases) {
        int c = 1;
        for (const auto& [nom, texte] : ACases) {
            auto* b = new TVqSkinCheckBox(donnees);
            b->setObjectName(QString::fromLatin1(nom));
            b->SetCaption(texte);
            b->setMinimumHeight(20);
            b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance(texte) + 28);
            b->OnClick = [this, b] {
                if (FMiseAJour) return;
                // Simple courses only have no distribution mode to remove.
                if (b->objectName() == QLatin1String("CBConserverSltCoursSimples") && b->Checked())
                    Case("CBDepersonnaliserCoursComplexe")->SetCheckedSansClic(false);
                MettreAJourDisponibilite();
                LireControles();
            };
            FSections[section.toStdString()].push_back(b);
            g->addWidget(b, ligne, c++);
        }
        ++ligne;
    };
    section = QStringLiteral("Cours");
    radios(QStringLiteral("Cours"), {{"RBConserverCours", QStringLiteral("Conserver")},
                                     {"RBSupprimerCours", QStringLiteral("Supprimer")}});
    cases({{"CBConserverSltCoursSimples", QStringLiteral("Uniquement les cours simples")},
           {"CBDepositionnerCours", QStringLiteral("En les dépositionnant")}});
    cases({{"CBEnleverSallesCours", QStringLiteral("En enlevant les salles des cours")},
           {"CBDepersonnaliserCoursComplexe", QStringLiteral("En enlevant le mode de répartition")}});
    section = QStringLiteral("Conseils");
    radios(QStringLiteral("Conseils"), {{"RBConserverConseils", QStringLiteral("Conserver")},
                                        {"RBSupprimerConseils", QStringLiteral("Supprimer")}});
    cases({{"CBDepositionnerConseils", QStringLiteral("En les dépositionnant")}});
    section = QStringLiteral("Periodes");
    radios(QStringLiteral("Périodes (Emplois du temps variables)"),
           {{"RBConserverPeriodes", QStringLiteral("Conserver toutes les périodes de l'année")},
            {"RBSupprimerPeriodes", QStringLiteral("Supprimer les périodes et conserver les données")}});
    // The period whose weeks the courses of each calendar take when the periods go.
    for (int i = 0; i < 2; ++i) {
        FLabelsPeriode[i] = new QLabel(QStringLiteral("de la période"), donnees);
        FLabelsPeriode[i]->setObjectName(i == 0 ? QStringLiteral("LabelPeriodeConservee") : QStringLiteral("LabelPeriodeConservee2"));
        FLabelsPeriode[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FComboPeriodes[i] = new TVqbsSkinComboBox(donnees);
        FComboPeriodes[i]->setObjectName(i == 0 ? QStringLiteral("ComboPeriodeCalendrier1") : QStringLiteral("ComboPeriodeCalendrier2"));
        FComboPeriodes[i]->setEnabled(false);
        QObject::connect(FComboPeriodes[i], &QComboBox::activated, FFiche, [this] {
            if (!FMiseAJour) LireControles();
        });
        for (QWidget* w : {static_cast<QWidget*>(FLabelsPeriode[i]), static_cast<QWidget*>(FComboPeriodes[i])})
            FSections[section.toStdString()].push_back(w);
        g->addWidget(FLabelsPeriode[i], ligne, 1);
        g->addWidget(FComboPeriodes[i], ligne++, 2);
    }
    section = QStringLiteral("ContraintesMatieres");
    radios(QStringLiteral("Contraintes matières"), {{"RBConserverContraintesMatieres", QStringLiteral("Conserver")},
                                                    {"RBReinitialiserContraintesMatieres", QStringLiteral("Réinitialiser")}});
    section = QStringLiteral("ContraintesRessources");
    g->addWidget(Titre(QStringLiteral("Contraintes des ressources"), donnees), ligne, 0);
    cases({{"CBSupprimerProfs", QStringLiteral("Supprimer celles des professeurs")},
           {"CBSupprimerRessClasses", QStringLiteral("Supprimer celles des classes")}});
    auto* indisponibilites = Titre(QStringLiteral("Indisponibilités des ressources"), donnees);
    indisponibilites->setObjectName(QStringLiteral("LabelIndisponibilitesRessources"));
    g->addWidget(indisponibilites, ligne++, 0);
    section = QStringLiteral("IndisposProfs");
    radios(QStringLiteral("Professeurs"), {{"RBConserverIndisposProfs", QStringLiteral("Conserver")},
                                           {"RBReinitialiserSelonGrilleStdProfs",
                                            QStringLiteral("Réinitialiser selon la grille standard")},
                                           {"RBSupprimerIndisposProfs", QStringLiteral("Supprimer")}});
    section = QStringLiteral("IndisposClasses");
    radios(QStringLiteral("Classes"), {{"RBConserverIndisposClasses", QStringLiteral("Conserver")},
                                       {"RBReinitialiserSelonGrilleStdClasses",
                                        QStringLiteral("Réinitialiser selon la grille standard")},
                                       {"RBSupprimerIndisposClasses", QStringLiteral("Supprimer")}});
    // "..." beside the two rows that a standard grid resets.
    for (auto [ligneGrille, nom, genre] : {std::tuple(ligne - 2, "BtnShowGrilleProfs", GA_Professeur),
                                           std::tuple(ligne - 1, "BtnShowGrilleClasses", GA_Classe)}) {
        auto* b = new TVqbsSkinButton(donnees);
        b->setObjectName(QString::fromLatin1(nom));
        b->setText(QStringLiteral("..."));
        b->setFixedWidth(28);
        g->addWidget(b, ligneGrille, 4);
        FSections[genre == GA_Professeur ? "IndisposProfs" : "IndisposClasses"].push_back(b);
        const TypeGenreArticleDispo g2 = genre;
        QObject::connect(b, &QAbstractButton::clicked, FFiche, [this, g2] {
            if (AfficherGrilleStandard) AfficherGrilleStandard(g2);
        });
    }
    section = QStringLiteral("IndisposSalles");
    radios(QStringLiteral("Salles"), {{"RBConserverIndisposSalles", QStringLiteral("Conserver")},
                                      {"RBSupprimerIndisposSalles", QStringLiteral("Supprimer")}});
    section = QStringLiteral("Eleves");
    radios(QStringLiteral("Elèves"), {{"RBGarderElevesDansClasse", QStringLiteral("Conserver les élèves dans leur classe")},
                                      {"RBGarderElevesHistorique", QStringLiteral("Conserver uniquement leur historique")},
                                      {"RBSupprimerEleves", QStringLiteral("Supprimer les élèves")}});
    cases({{"CBIgnorerElevesSortis", QStringLiteral("Ignorer les élèves sortis de l'établissement")}});
    section = QStringLiteral("Courriers");
    radios(QStringLiteral("Courriers envoyés"),
           {{"RBConserverCourriers", QStringLiteral("Conserver")},
            {"RBSupprimerCourriers", QStringLiteral("Supprimer ( en conservant les fichiers )")}});
    auto* avantLe = new QLabel(QStringLiteral("les courriers envoyés avant le"), donnees);
    g->addWidget(avantLe, ligne, 1);
    FDateCourriers = new TVqbsSkinDateEdit(donnees);
    for (QWidget* w : {static_cast<QWidget*>(avantLe), static_cast<QWidget*>(FDateCourriers)}) FSections[section.toStdString()].push_back(w);
    g->setRowStretch(ligne + 1, 1); // what a smaller base leaves goes below its options
    FDateCourriers->setObjectName(QStringLiteral("DateEnvoyesAvantLe"));
    g->addWidget(FDateCourriers, ligne++, 2, Qt::AlignLeft);
    colonne->addWidget(donnees);

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    auto* valider = new TVqbsSkinButton(client);
    valider->setObjectName(QStringLiteral("BtnValider"));
    valider->setText(QStringLiteral("Valider"));
    auto* annuler = new TVqbsSkinButton(client);
    annuler->setObjectName(QStringLiteral("BtnAnnuler"));
    annuler->setText(QStringLiteral("Annuler"));
    bas->addWidget(valider);
    bas->addWidget(annuler);
    colonne->addLayout(bas);
    // One new year per click: a double click never starts it twice.
    ConnecterClicGarde(valider, FFiche, [this] {
        if (Valider()) {
            FResultat = 1;
            FFiche->hide();
        }
    });
    QObject::connect(annuler, &QAbstractButton::clicked, FFiche, [this] {
        FResultat = 2;
        FFiche->hide();
    });
    AjusterTaille();
    FDateDebut->OnChange = [this](TVqbsSkinDateEdit*) { ValiderDate(true); };
    FDateFin->OnChange = [this](TVqbsSkinDateEdit*) { ValiderDate(false); };
    FDateCourriers->OnChange = [this](TVqbsSkinDateEdit*) {
        if (FMiseAJour) return;
        if (FDateCourriers->Date().Valeur > 0) FParametres.DateLimiteSuppressionLettresEnvoyes = Jour(FDateCourriers->Date());
        else FDateCourriers->SetDateSansEvenement(FParametres.DateLimiteSuppressionLettresEnvoyes);
    };
}

void TFicheChangementAnneeScolaire::SetPersonnalisationCalendrier(
    const std::shared_ptr<IPersonnalisationCalendrier>& APersonnalisation) {
    FDateCourriers->SetPersonnalisation(APersonnalisation);
}

void TFicheChangementAnneeScolaire::MontrerParametres() {
    FMiseAJour = true;
    const TypeChangementAnneeScolaire& p = FParametres;
    FDateDebut->SetDateSansEvenement(p.DateDebut);
    FDateFin->SetDateSansEvenement(p.DateFin);
    FDateCourriers->SetDateSansEvenement(p.DateLimiteSuppressionLettresEnvoyes);
    const auto paire = [this](const char* AOui, const char* ANon, bool AValeur) {
        Radio(AOui)->SetCheckedSansClic(AValeur);
        Radio(ANon)->SetCheckedSansClic(!AValeur);
    };
    paire("RBConserverCours", "RBSupprimerCours", p.ConserverLesCours);
    Case("CBConserverSltCoursSimples")->SetCheckedSansClic(p.ConserverUniquementCoursSimples);
    Case("CBDepositionnerCours")->SetCheckedSansClic(p.DepositionnerLesCours);
    Case("CBEnleverSallesCours")->SetCheckedSansClic(p.EnleverLesSalles);
    Case("CBDepersonnaliserCoursComplexe")->SetCheckedSansClic(p.DepersonnaliserCoursComplexes);
    paire("RBConserverConseils", "RBSupprimerConseils", p.ConserverLesConseils);
    Case("CBDepositionnerConseils")->SetCheckedSansClic(p.DepositionnerLesConseils);
    paire("RBConserverPeriodes", "RBSupprimerPeriodes", p.ConserverLesPeriodes);
    paire("RBConserverContraintesMatieres", "RBReinitialiserContraintesMatieres", p.ConserverContraintesMatieres);
    Case("CBSupprimerProfs")->SetCheckedSansClic(!p.ConserverLesContraintesDesProfesseurs);
    Case("CBSupprimerRessClasses")->SetCheckedSansClic(!p.ConserverLesContraintesDesClasses);
    const char* profs[] = {"RBConserverIndisposProfs", "RBReinitialiserSelonGrilleStdProfs", "RBSupprimerIndisposProfs"};
    const char* classes[] = {"RBConserverIndisposClasses", "RBReinitialiserSelonGrilleStdClasses",
                             "RBSupprimerIndisposClasses"};
    for (int i = 0; i < 3; ++i) {
        Radio(profs[i])->SetCheckedSansClic(int(p.IndisponibilitesProfesseurs) == i);
        Radio(classes[i])->SetCheckedSansClic(int(p.IndisponibilitesClasses) == i);
    }
    paire("RBConserverIndisposSalles", "RBSupprimerIndisposSalles", p.ConserverLesSalles);
    Radio("RBGarderElevesDansClasse")->SetCheckedSansClic(p.ConserverLesEleves && !p.TransfererInfosScolariteEleves);
    Radio("RBGarderElevesHistorique")->SetCheckedSansClic(p.ConserverLesEleves && p.TransfererInfosScolariteEleves);
    Radio("RBSupprimerEleves")->SetCheckedSansClic(!p.ConserverLesEleves);
    Case("CBIgnorerElevesSortis")->SetCheckedSansClic(p.IgnorerElevesSortisDEtablissement);
    paire("RBConserverCourriers", "RBSupprimerCourriers", p.ConserverLettresEnvoyes);
    FMiseAJour = false;
    MettreAJourDisponibilite();
}

void TFicheChangementAnneeScolaire::MettreAJourDisponibilite() {
    const bool cours = (!FAvecContenu || FContenu.CoursNormaux) && Radio("RBConserverCours")->Checked();
    for (const char* n : {"CBConserverSltCoursSimples", "CBDepositionnerCours", "CBEnleverSallesCours"})
        Case(n)->setEnabled(cours);
    Case("CBDepersonnaliserCoursComplexe")->setEnabled(cours && !Case("CBConserverSltCoursSimples")->Checked());
    Case("CBDepositionnerConseils")->setEnabled(Radio("RBConserverConseils")->Checked());
    Case("CBIgnorerElevesSortis")->setEnabled(!Radio("RBSupprimerEleves")->Checked());
    FDateCourriers->setEnabled(Radio("RBSupprimerCourriers")->Checked());
    const bool periodes = Radio("RBSupprimerPeriodes")->Checked();
    for (size_t i = 0; i < 2; ++i) FComboPeriodes[i]->setEnabled(periodes && FContenu.Calendriers.size() > i);
}

std::vector<QWidget*> TFicheChangementAnneeScolaire::Section(const char* ANom) const {
    const auto it = FSections.find(ANom);
    return it == FSections.end() ? std::vector<QWidget*>() : it->second;
}

void TFicheChangementAnneeScolaire::SetContenuBase(const TContenuChangementAnnee& AContenu) {
    FContenu = AContenu;
    FAvecContenu = true;
    FMiseAJour = true;
    const size_t calendriers = FContenu.Calendriers.size();
    const bool deux = calendriers > 1;
    FTitrePeriodes->setText(deux ? QStringLiteral("Périodes et découpages") : QStringLiteral("Périodes (Emplois du temps variables)"));
    Radio("RBConserverPeriodes")->SetCaption(deux ? QStringLiteral("Conserver les deux découpages et leurs périodes")
                                                  : QStringLiteral("Conserver toutes les périodes de l'année"));
    Radio("RBSupprimerPeriodes")->SetCaption(deux ? QStringLiteral("Supprimer les découpages et conserver les données")
                                                  : QStringLiteral("Supprimer les périodes et conserver les données"));
    for (size_t i = 0; i < 2; ++i) {
        FComboPeriodes[i]->clear();
        if (i < calendriers) {
            for (const String& l : FContenu.Calendriers[i].Libelles) FComboPeriodes[i]->addItem(QTexte(l));
            FComboPeriodes[i]->setCurrentIndex(int(std::min(FContenu.Calendriers[i].Courante,
                                                            FContenu.Calendriers[i].Libelles.size() - 1)));
        }
        FLabelsPeriode[i]->setText(i == 0 || deux ? QStringLiteral("de la période") : QString());
    }
    const auto montrer = [this](const char* ANom, bool AVisible) {
        for (QWidget* w : Section(ANom)) w->setVisible(AVisible);
    };
    const auto activer = [this](const char* ANom, bool AActif) {
        for (QWidget* w : Section(ANom)) w->setEnabled(AActif);
    };
    activer("Cours", FContenu.CoursNormaux);
    montrer("Conseils", FContenu.Conseils);
    montrer("Periodes", calendriers != 0);
    FLabelsPeriode[1]->setVisible(calendriers > 1);
    FComboPeriodes[1]->setVisible(calendriers > 1);
    // Two teachers, one class and one room are always there (the standard ones among them).
    const bool profs = FContenu.NombreProfesseurs > 2, classes = FContenu.NombreClasses > 1,
               salles = FContenu.NombreSalles > 1;
    activer("IndisposProfs", profs);
    activer("IndisposClasses", classes);
    activer("IndisposSalles", salles);
    FFiche->findChild<QLabel*>(QStringLiteral("LabelIndisponibilitesRessources"))->setEnabled(profs || classes || salles);
    montrer("Eleves", FContenu.GestionParEleves);
    activer("ContraintesMatieres", FContenu.ContraintesMatieres);
    montrer("Courriers", FContenu.CourriersEnvoyes);
    for (const char* nom : {"RBConserverPeriodes", "RBSupprimerPeriodes"}) {
        TVqSkinRadioButton* r = Radio(nom);
        r->setMinimumWidth(r->fontMetrics().horizontalAdvance(r->Caption()) + 28);
    }
    FMiseAJour = false;
    MettreAJourDisponibilite();
    LireControles();
    AjusterTaille();
}

// Sized to the controls shown: a base without councils, periods, pupils or letters hides their
// sections, and the form shrinks rather than leaving their room empty.
void TFicheChangementAnneeScolaire::AjusterTaille() {
    QLayout* colonne = FFiche->Client()->layout();
    // Unshown, the sections' grids and the column's items keep their cached measures: a
    // hidden row would still count.
    for (QWidget* w : FFiche->Client()->findChildren<QWidget*>())
        if (w->layout()) {
            w->layout()->invalidate();
            w->updateGeometry();
        }
    colonne->invalidate();
    colonne->activate();
    FFiche->SetClientWidth(std::max(760, colonne->sizeHint().width()));
    const int hauteur = colonne->heightForWidth(FFiche->ClientWidth());
    FFiche->SetClientHeight(hauteur > 0 ? hauteur : colonne->sizeHint().height());
}

void TFicheChangementAnneeScolaire::LireControles() {
    TypeChangementAnneeScolaire& p = FParametres;
    if (FDateDebut->Date().Valeur > 0) p.DateDebut = Jour(FDateDebut->Date());
    if (FDateFin->Date().Valeur > 0) p.DateFin = Jour(FDateFin->Date());
    p.ConserverLesCours = Radio("RBConserverCours")->Checked();
    p.ConserverUniquementCoursSimples = Case("CBConserverSltCoursSimples")->Checked();
    p.DepositionnerLesCours = p.ConserverLesCours && Case("CBDepositionnerCours")->Checked();
    p.EnleverLesSalles = p.ConserverLesCours && Case("CBEnleverSallesCours")->Checked();
    p.DepersonnaliserCoursComplexes = (p.ConserverLesCours || p.ConserverUniquementCoursSimples) &&
                                      Case("CBDepersonnaliserCoursComplexe")->Checked();
    p.ConserverLesConseils = Radio("RBConserverConseils")->Checked();
    p.DepositionnerLesConseils = p.ConserverLesConseils && Case("CBDepositionnerConseils")->Checked();
    p.ConserverLesPeriodes = Radio("RBConserverPeriodes")->Checked();
    p.DomaineReferenceCalendrier1 = TypeDomaine();
    p.DomaineReferenceCalendrier2 = TypeDomaine();
    // Without the periods, each calendar's courses take the weeks of the period chosen, the
    // whole year for a calendar without periods of its own.
    if (!p.ConserverLesPeriodes)
        for (size_t i = 0; i < 2 && i < FContenu.Calendriers.size(); ++i) {
            const TPeriodesChangementAnnee& c = FContenu.Calendriers[i];
            TypeDomaine domaine;
            const int choisi = FComboPeriodes[i]->currentIndex();
            if (c.Domaines.empty() || choisi < 0 || size_t(choisi) >= c.Domaines.size()) domaine.AjouterIntervalle(1, 52);
            else domaine = c.Domaines[size_t(choisi)];
            (i == 0 ? p.DomaineReferenceCalendrier1 : p.DomaineReferenceCalendrier2) = domaine;
        }
    p.ConserverContraintesMatieres = Radio("RBConserverContraintesMatieres")->Checked();
    p.ConserverLesSalles = Radio("RBConserverIndisposSalles")->Checked();
    p.ConserverLesEleves = !Radio("RBSupprimerEleves")->Checked();
    p.TransfererInfosScolariteEleves = Radio("RBGarderElevesHistorique")->Checked();
    p.IgnorerElevesSortisDEtablissement = Case("CBIgnorerElevesSortis")->Checked();
    const char* profs[] = {"RBConserverIndisposProfs", "RBReinitialiserSelonGrilleStdProfs", "RBSupprimerIndisposProfs"};
    const char* classes[] = {"RBConserverIndisposClasses", "RBReinitialiserSelonGrilleStdClasses",
                             "RBSupprimerIndisposClasses"};
    for (int i = 0; i < 3; ++i) {
        if (Radio(profs[i])->Checked()) p.IndisponibilitesProfesseurs = TypeEnumereDisponibilites(i);
        if (Radio(classes[i])->Checked()) p.IndisponibilitesClasses = TypeEnumereDisponibilites(i);
    }
    p.ConserverLesContraintesDesProfesseurs = !Case("CBSupprimerProfs")->Checked();
    p.ConserverLesContraintesDesClasses = !Case("CBSupprimerRessClasses")->Checked();
    p.ConserverLettresEnvoyes = Radio("RBConserverCourriers")->Checked();
}

void TFicheChangementAnneeScolaire::ValiderDate(bool ADebut) {
    if (FMiseAJour) return;
    TVqbsSkinDateEdit* edition = ADebut ? FDateDebut : FDateFin;
    FMiseAJour = true;
    if (edition->Date().Valeur <= 0) {
        edition->SetDateSansEvenement(ADebut ? FParametres.DateDebut : FParametres.DateFin);
        FMiseAJour = false;
        if (Informer) Informer(QStringLiteral("La date doit être du type JJ/MM/AAAA"));
        return;
    }
    TDateTime debut = FDateDebut->Date().Valeur > 0 ? FDateDebut->Date() : FParametres.DateDebut;
    TDateTime fin = FDateFin->Date().Valeur > 0 ? FDateFin->Date() : FParametres.DateFin;
    changement_annee::AjusterDates(debut, fin, ADebut, DebutDeSemaine, FinDeSemaine);
    FDateDebut->SetDateSansEvenement(debut);
    FDateFin->SetDateSansEvenement(fin);
    FMiseAJour = false;
    LireControles();
}

bool TFicheChangementAnneeScolaire::Valider() {
    LireControles();
    if (!AutoriserActionAdministration()) return false;
    bool fait = false;
    FErreur.clear();
    ExecuterAvecPatience(u"Patientez ...", [&] {
        try {
            if (FService) {
                FService->MettreAJourLaBaseSurChangementAnneeScolaire(FParametres);
                fait = true;
            }
        } catch (const Exception& e) {
            // The change refused or failed: the window closes all the same, nothing refreshed;
            // its caller is told why.
            FErreur = e.Message().empty() ? String(u"Erreur inconnue") : e.Message();
        }
    });
    if (fait && ApresChangement) ApresChangement();
    return true;
}

int TFicheChangementAnneeScolaire::Executer() {
    FResultat = 0;
    FFiche->setWindowModality(Qt::ApplicationModal);
    FFiche->show();
    QEventLoop boucle;
    while (FResultat == 0 && FFiche->isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
    FFiche->hide();
    if (FResultat == 0) FResultat = 2;
    return FResultat;
}

int AfficherChangementAnneeScolaire(TBaseXiBrv* ABase, const String& ANomBase, TypeChangementAnneeScolaire& AParametres,
                                    bool AInitialiser, bool AAvecZoneDeVacances, uint32_t APeriodeCourante,
                                    QWidget* AOwner, String* AErreur) {
    if (AInitialiser) InitialiserChangementAnneeScolaire(ABase, AAvecZoneDeVacances, AParametres);
    ComPtr<IServiceGestionChangementAnneeScolaire> service;
    if (ABase) GetServiceDeListe(ABase->ListeServices(), service);
    const TParametresAnnee* annee = ABase ? ABase->ParametresAnnee() : nullptr;
    TFicheChangementAnneeScolaire fiche(service.get(), AParametres, ExtractFileName(ANomBase),
                                        annee ? annee->PremiereDate() : TDateTime(), annee ? annee->DerniereDate() : TDateTime(),
                                        AOwner);
    if (ABase) {
        if (const TParametresGrille* grille = ABase->ParametresGrille()) {
            fiche.DebutDeSemaine = [grille](TDateTime ADate) { return grille->DebutDeSemaine(ADate); };
            fiche.FinDeSemaine = [grille](TDateTime ADate) { return grille->FinDeSemaine(ADate); };
        }
        fiche.SetContenuBase(LireContenuChangementAnnee(ABase, APeriodeCourante));
        fiche.SetPersonnalisationCalendrier(std::make_shared<TPersonnalisationCalendrierBrv>(ABase));
        fiche.AfficherGrilleStandard = [ABase, AOwner](TypeGenreArticleDispo AGenre) {
            ::AfficherGrilleStandard(ABase, AGenre, 0, AOwner);
        };
        fiche.ApresChangement = [ABase] {
            TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire();
            // The base's only period current, the whole new year's weeks shown.
            const TEtatApresChangementAnnee etat = ActualiserApresChangementAnneeScolaire(ABase);
            DefinirDomaineAffichage(etat.SemainesSelectionnees, etat.PeriodeCourante);
            NotifierApresChamboulementBase(ABase);
        };
    }
    const int resultat = fiche.Executer();
    AParametres = fiche.Parametres();
    if (AErreur) *AErreur = fiche.Erreur();
    return resultat;
}
