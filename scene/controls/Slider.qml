import QtQuick
import Engine
import ".."

SliderControl {
    id: slider

    implicitHeight: Theme.tapSize
    inset: knob.width / 2
    opacity: interactable ? 1 : 0.5
    transform: Scale { origin.x: slider.width / 2; xScale: Stage.mirrored ? -1 : 1 }
    Accessible.role: Accessible.Slider
    Accessible.name: label

    Panel {
        id: track
        anchors.centerIn: parent
        width: parent.width - Theme.gap
        height: Theme.gap
        radius: height / 2
        color: Theme.well

        Panel { width: knob.x + Theme.gap; height: parent.height; radius: height / 2; color: Theme.sky }
    }
    Panel {
        id: knob
        x: slider.share * (parent.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
        radius: 36
        color: slider.pressed ? Theme.goldLight : Theme.ink
        borderWidth: slider.hovered ? 8 : 0
        borderColor: Theme.sky
    }
    FocusRing {}
}
