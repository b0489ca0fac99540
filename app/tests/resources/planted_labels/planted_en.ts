<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>PlantedLabels</name>
    <message>
        <source>LAB_FINISHED</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>LAB_HELPER_ON</source>
        <translation>On in both</translation>
    </message>
    <message>
        <source>LAB_HELPER_OFF</source>
        <translation>Off here only</translation>
    </message>
    <message>
        <source>LAB_UNFINISHED</source>
        <translation type="unfinished">Not yet</translation>
    </message>
</context>
<context>
    <name>PlantedChoices</name>
    <message>
        <source>LAB_CHOSEN_ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LAB_HELPER_ON</source>
        <translation>On in both</translation>
    </message>
</context>
<context>
    <name>OtherContext</name>
    <message>
        <source>LAB_ELSEWHERE</source>
        <translation>Elsewhere</translation>
    </message>
</context>
<context>
    <name>PlantedForm</name>
    <message>
        <source>LAB_FINISHED</source>
        <translation>Finished</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo</name>
    <message>
        <source>LAB_ONLY_ONE_WIDGET</source>
        <translation>One widget</translation>
    </message>
</context>
</TS>
